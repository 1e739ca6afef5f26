/*
 * Holds what the stock buttons share: the amount shown, the offer to buy more and the pulse of the
 * icon. PulseIn and PulseOut schedule each other without end from Start on, and the derived button
 * supplies the stock and the icon.
 */
#include "mission/consumables/consumable_button.h"

#include "enemies/waves/wave_manager.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/widgets/text.h"
#include "foundation/sounds.h"
#include "menus/menu_controller.h"
#include "mission/game_controller.h"
#include "mission/hud/buy_item_hud_controller.h"

namespace game {
namespace {

constexpr float kPulseTime = 0.5f;

void ScaleIcon(engine::Ref<engine::GameObject> icon, float scale) {
  engine::tween::ScaleTo(icon, engine::Vec3(scale),
                         {.time = kPulseTime, .ease = engine::Ease::InCubic});
}

}  // namespace

void ConsumableButton::Start() {
  ShowStock();
  PulseIn();
}

bool ConsumableButton::WavesHaveBegun() const {
  return gameController->wavemanager->Owner()->IsActive();
}

void ConsumableButton::OfferMore() {
  if (MenuController::IsTutorial) return;
  buyItemHUDController->Owner()->SetActive(true);
  buyItemHUDController->UpdateAmount();
  engine::time::SetScale(0);
}

void ConsumableButton::PlayCharacterSound() { PlayOneOf(CharacterSounds); }

void ConsumableButton::ShowStock() { Amount->text = "x" + std::to_string(Stock()); }

void ConsumableButton::PulseIn() {
  // The stock is read anew each round, so the pulse starts and stops by itself. PulseOut shrinks
  // the icon regardless, so it cannot stay enlarged once the stock is filled.
  if (Stock() == 0) ScaleIcon(Icon(), 1.3f);
  Invoke(&ConsumableButton::PulseOut, kPulseTime);
}

void ConsumableButton::PulseOut() {
  ScaleIcon(Icon(), 1);
  Invoke(&ConsumableButton::PulseIn, kPulseTime);
}

}  // namespace game
