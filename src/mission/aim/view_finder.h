#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace game {

/// The plain crosshair, in the middle of the HUD.
class ViewFinder : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> ObjectToScale;
  using Needs = engine::Needs<&ViewFinder::ObjectToScale>;

  void Start() override;
  /// Puts its parts `aim` times as far from the middle as they are at rest.
  void Shot(float aim);

 private:
  std::vector<engine::Vec3> PosObjectToScale_;
};

}  // namespace game
