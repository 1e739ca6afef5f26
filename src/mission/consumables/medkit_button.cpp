/*
 * Spends medkits on the player or on the hired mercenary, and offers more when there are none. In
 * the tutorial the button starts locked, until HintsController::MedkitHintShow unlocks it.
 */
#include "mission/consumables/medkit_button.h"

#include "enemies/mercenary/mercenary_ai_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "foundation/global.h"
#include "menus/menu_controller.h"
#include "mission/consumables/hints_controller.h"
#include "mission/game_controller.h"
#include "mission/player/player_controller.h"

namespace game {

void MedkitButton::OnCreate() { locked = MenuController::IsTutorial; }

void MedkitButton::Clicked1() {
  if (!WavesHaveBegun() || engine::time::Scale() <= 0) return;
  // A locked button takes the same way out, and in the tutorial OfferMore returns at once, so the
  // press does nothing.
  if (Stock() <= 0 || locked) {
    OfferMore();
    return;
  }
  PlayerController& player = *gameController->playercontroller;
  // At full health the press ends here, before MedKit is called.
  if (player.HP == player.HPMAX) return;
  player.MedKit();
  Auido->Play();
  gameController->hintsController->MedkitHintHide();
  PlayCharacterSound();
  ShowStock();
}

void MedkitButton::HealMerc() {
  if (Stock() <= 0) {
    OfferMore();
    return;
  }
  Auido->Play();
  gameController->MercenaryHired->Heal();
  gameController->HealMercenaryButton->SetActive(false);
  ShowStock();
}

int MedkitButton::Stock() const { return Global::Medkit(); }

}  // namespace game
