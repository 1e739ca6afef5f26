/*
 * Passes touches on the weapon buttons to the GUI controller or the game controller, which act on
 * the gun in hand. Reloading and changing guns happen in Clicked, while ammunition is bought in
 * BuyAmmoAction and cooling is found by examining the touches in each running frame. Both
 * purchases float their price: the ammunition button checks first that the player can pay, and the
 * cooling button waits for the price that was really charged.
 */
#include "mission/guns/gun_buttons.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/widgets/text.h"
#include "foundation/tables/gun_data.h"
#include "menus/bank/buy_silver_hud_controller.h"
#include "mission/display/pulse.h"
#include "mission/game_controller.h"
#include "mission/guns/gun_controller.h"
#include "mission/hud/gui_controller.h"
#include "mission/input/touch_zone.h"
#include "mission/player/player_controller.h"

namespace game {
namespace {

constexpr float kPulseTime = 0.4f;

void FloatPrice(const engine::Template& floatingText, int price) {
  engine::Instantiate(floatingText)->GetInChildren<engine::Text>()->text =
      "-" + std::to_string(price);
}

}  // namespace

float Reload::Clicked() {
  guiController->Reload();
  return 0;
}

void ChangeGun::Start() {
  Owner()->SetActive(GunData::GetPrimaryWeapon() > 0 && GunData::GetSecondaryWeapon() > 0);
}

float ChangeGun::Clicked() {
  guiController->ChangeGun();
  return 0;
}

void BuyAmmo::Update() {
  const auto gun = GunToSupply();
  const bool isLow = gun && gun->AmmoTotal < gun->CS;
  // Goes on only when the state flips, so the button is switched and the pulse started once per
  // crossing. With a clip size of 30, the fall from 30 to 29 in reserve counts, and the fall to 28
  // does nothing.
  if (std::exchange(pulse_, isLow) == isLow) return;
  ButtonBuyAmmo->SetActive(isLow);
  PulseIn();
}

void BuyAmmo::BuyAmmoAction() {
  const auto gun = GunToSupply();
  if (!gun || engine::time::Scale() <= 0 || GameController::isPause) return;
  if (!gun->CanAffordClip()) {
    guiController->gamecontroller->buySilverHUDController->Owner()->SetActive(true);
    return;
  }
  BuyAmmoAudio->Play();
  FloatPrice(TemplateAmmoCost, gun->CsCost);
  guiController->BuyAmmo();
}

engine::Ref<GunController> BuyAmmo::GunToSupply() const {
  const PlayerController& player = *guiController->gamecontroller->playercontroller;
  return player.INFINITE_BULLETS ? nullptr : player.GunInHand();
}

// PulseIn and PulseOut call each other for as long as `pulse_` holds. It is tested only here, so a
// pulse that has begun still shrinks back to normal size before the chain ends.
void BuyAmmo::PulseIn() {
  if (pulse_) PulseTo(*this, 1.05f, kPulseTime, &BuyAmmo::PulseOut);
}

void BuyAmmo::PulseOut() {
  PulseTo(*this, 1, kPulseTime, &BuyAmmo::PulseIn, engine::Ease::OutCubic);
}

void SkipOverheat::Update() {
  if (engine::time::Scale() == 0) return;
  const engine::Camera& hud = *gameController->playercontroller->cameragui;
  for (const auto& touch : engine::input::Touches()) {
    // Writes the finger's offset into the two fields that the next line tests, so it must come
    // first for every touch.
    TouchZone::Measure(touch, *Owner(), hud, posforOHAmmox, posforOHAmmoy);
    if (kCoolDownZone.IsPressedBy(touch, {posforOHAmmox, posforOHAmmoy}, *Owner(), hud)) CoolDown();
  }
}

void SkipOverheat::CoolDown() {
  const std::optional<int> paid = gameController->SkipOverheat();
  if (!paid) return;
  FloatPrice(OverHeatParticle, *paid);
  Owner()->SetActive(false);
}

}  // namespace game
