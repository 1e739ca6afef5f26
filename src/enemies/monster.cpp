/*
 * Holds what enemies have in common: finding their surroundings, showing hits, playing animations,
 * throwing, blasting and settling a kill. FindSurroundings takes gameController from the player,
 * and throwing, blasting and paying all go through it, so it has to be set before them.
 * MaterialColor keeps the lasting tint, which Tint stores and Blink puts back after a flash.
 */
#include "enemies/monster.h"

#include <array>

#include "enemies/props/throw_object.h"
#include "enemies/surroundings.h"
#include "enemies/tints.h"
#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/model_renderer.h"
#include "foundation/global.h"
#include "mission/game_controller.h"
#include "mission/player/player_controller.h"

namespace game {

using engine::Color;
using engine::Ref;
using engine::Vec3;

namespace {

/// A hit flash, frame by frame.
constexpr std::array<Color, 7> kFlash{
    {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 0, 0}, {0.75f, 0, 0}, {0.5f, 0, 0}, {0.25f, 0, 0}}};
constexpr float kFlashBrightness = 3;

constexpr float kBlastRange = 5;

}  // namespace

void Monster::HeadShot(Vec3 point, float dmg, float delay, engine::Action landing) {
  _pos = point;
  _dmg = dmg;
  InvokeAfter(delay, [this, landing = std::move(landing)] {
    if (landing) landing();
    HeadShot(_pos, _dmg);
  });
}

void Monster::InitStatsByColor() {
  // The cast turns a negative value into a huge one, so this one comparison guards both ends of
  // the table.
  if (const auto index = size_t(EnemyColor); index < kEnemyTints.size()) Tint(kEnemyTints[index]);
}

// From 0.5, frames of 0.2 seconds leave 0.3, 0.1 and -0.1, so the third returns true and the timer
// restarts at the full interval. Exactly zero does not count yet.
bool Monster::CountDown(float& timer, float interval) {
  timer -= engine::time::Delta();
  if (timer >= 0) return false;
  timer = interval;
  return true;
}

// Each step needs the one before: the target leads to the player, and the player to the game
// controller. A target that is already set is kept.
void Monster::FindSurroundings() {
  if (!target) target = engine::FindWithTag("Player");
  if (target) Player = target->Get<PlayerController>();
  if (Player) gameController = Player->gamecontroller;
  targettoview_ = engine::FindWithTag("TargetToView");
  Ground_ = TaggedCollider("Ground");
  Railroad_ = TaggedCollider("Railroad");
}

void Monster::Tint(Color color) {
  MaterialColor = color;
  renderer->material.tint = color;
}

void Monster::Flash() {
  StartRoutine(&Monster::Blink);
  onHit.Fire();
}

// Shows one colour of kFlash per frame, so a flash lasts seven frames whatever their length. It
// ends on MaterialColor as it then stands, so a tint set meanwhile is the one that stays.
engine::Routine Monster::Blink() {
  renderer->material.SetFloat("_Amount", kFlashBrightness);
  for (const Color color : kFlash) {
    renderer->material.tint = color;
    co_await engine::NextFrame();
  }
  renderer->material.tint = MaterialColor;
  renderer->material.SetFloat("_Amount", 1);
}

void Monster::ShowEffect(const engine::Template& effect, Vec3 point) const {
  if (effect) engine::Instantiate(effect, point, Owner()->Rotation());
}

void Monster::ShowEffect(const engine::Template& effect, Ref<engine::GameObject> place) const {
  if (place) ShowEffect(effect, place->Position());
}

void Monster::Perform(std::string_view state) {
  // A routine may have left another speed behind, as JumpAnim does during the descent.
  anim->speed = 1;
  if (anim->State() == state) {
    anim->Restart(state);
  } else {
    anim->Play(state);
  }
}

void Monster::LaunchProjectile(float dmg) {
  const auto projectile = engine::Instantiate(ThrowObject, ThrowPosition->Position());
  projectile->Get<game::ThrowObject>()->DMG = dmg;
  gameController->AddShootingDownObjects(projectile);
}

void Monster::Blast(float dmg) {
  const auto caught = gameController->wavemanager->ZombiesWithin(Owner()->Position(), kBlastRange);
  // Distance does not soften the blow: every zombie within the range takes the full damage.
  for (const auto& zombie : caught) zombie->Hit(dmg);
}

// The experience for a head shot goes straight to Global, that for a body shot to the game
// controller's tally. The coins are the same for both.
void Monster::PayKill(Death death) {
  ++gameController->EnemyKilled;
  if (death == Death::Head) {
    Global::AddExp(EXP);
  } else {
    gameController->Exp += EXP;
  }
  Global::CreditBalance(CurrencyEnum::NormalCoins, CashForKill);
}

// Must run once per monster, as each call takes one off the count of enemies on the map.
void Monster::LeaveField() {
  if (wavemanager) wavemanager->SetEnemyOnMap(wavemanager->EnemyOnMap() - 1);
  engine::Destroy(Owner());
}

}  // namespace game
