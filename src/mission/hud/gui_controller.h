#pragma once

#include "engine/scene/game_object.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class AlertShow;
class GameController;
class ReloadAnim;
class ViewFinder;

/// The root of the HUD. It writes the goal itself, and holds the other displays for whoever knows
/// what they should show.
class GUIController : public engine::Component {
 public:
  engine::Ref<GameController> gamecontroller;
  /// The gauges and controls, as against the panels that open over them.
  engine::Ref<engine::GameObject> GameInterface;

  engine::Ref<engine::GameObject> skull;
  engine::Ref<engine::GameObject> time;
  engine::Ref<engine::Text> GameRequirement;
  using Needs = engine::Needs<&GUIController::gamecontroller, &GUIController::GameRequirement>;
  engine::Ref<engine::GameObject> Bonus;
  engine::Ref<engine::Text> BonusText;
  engine::Ref<AlertShow> alertShow;

  engine::Ref<engine::Text> HP;
  engine::Ref<engine::Text> Armor;
  engine::Ref<engine::GameObject> HPBar;
  engine::Ref<engine::GameObject> ArmorBar;
  engine::Ref<engine::GameObject> BloodL;
  engine::Ref<engine::GameObject> BloodR;

  engine::Ref<engine::Text> Ammo;
  engine::Ref<engine::Text> AmmoInfi;
  engine::Ref<engine::GameObject> InfiniAmmo;
  engine::Ref<engine::SpriteRenderer> GunPlaceHolder;
  engine::Ref<engine::GameObject> OverheatBar;
  engine::Ref<engine::GameObject> SkipOverheat;
  engine::Ref<ViewFinder> viewFinder;
  engine::Ref<ReloadAnim> reloadAnim;

  engine::Ref<engine::GameObject> InGameShop;
  /// The pause panel.
  engine::Ref<engine::GameObject> PauseButton;

  void Update() override;

  void BloodEffectL() { Flash(BloodL); }
  void BloodEffectR() { Flash(BloodR); }

  void Reload();
  void BuyAmmo();
  void ChangeGun();

 private:
  void Flash(engine::Ref<engine::GameObject> blood);
};

}  // namespace game
