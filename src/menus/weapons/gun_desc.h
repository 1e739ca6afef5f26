#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/game_object.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

/// A gun's picture, its words and a star for each of its upgrades.
class GunDesc : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> GunPlaceHolder;
  using Needs = engine::Needs<&GunDesc::GunPlaceHolder>;
  engine::Ref<engine::Text> Name, Desc, CS;
  /// The places of the stars, and as many stars.
  std::vector<engine::Ref<engine::GameObject>> StarsBg, Stars;

  void UpdateDesc(int ID, const engine::Sprite& sprite);
  void UpdateStars(int ID);
};

}  // namespace game
