#pragma once

#include <vector>

#include "enemies/props/fragile_prop.h"

namespace game {

class GameController;

/// Blows up when shot, and kills every zombie within its range.
class Barrel : public FragileProp {
 public:
  /// A barrel stands along its own z axis.
  static constexpr float kPitch = -90;

  engine::Ref<GameController> gameController;
  engine::Template ExplodeTemplate;
  float Range = 5;

  void Start() override;

 private:
  void Break() override;
};

/// Puts one barrel on one of its spots.
class BarrelController : public engine::Component {
 public:
  engine::Ref<GameController> gameController;
  engine::Template BarrelTemplatePetrol;
  engine::Template BarrelTemplateAcid;
  std::vector<engine::Ref<engine::GameObject>> BarrelPlaceHolders;
  using Needs =
      engine::Needs<&BarrelController::gameController, &BarrelController::BarrelTemplatePetrol,
                    &BarrelController::BarrelTemplateAcid, &BarrelController::BarrelPlaceHolders>;

  void Start() override { SpawnBarrel(); }

 private:
  void SpawnBarrel();
};

}  // namespace game
