/*
 * Runs the player's side of the fight. Each frame Update redraws health and armour, lets the
 * crosshair settle, has the touches set shooting_, and then fires the gun in hand. Hit, Revive and
 * the medkit change the same health outside that path, and playerenum decides whether firing is
 * allowed. The gun is reached through GunInHand, which follows weaponenum, so a swap must keep the
 * two guns and that field in step.
 */
#include "mission/player/player_controller.h"

#include <fmt/format.h>

#include "enemies/mercenary/mercenary_ai_controller.h"
#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/widgets/text.h"
#include "foundation/device.h"
#include "foundation/global.h"
#include "foundation/sounds.h"
#include "menus/menu_controller.h"
#include "mission/aim/view_finder.h"
#include "mission/camera/camera_controller.h"
#include "mission/consumables/hints_controller.h"
#include "mission/game_controller.h"
#include "mission/guns/gun_controller.h"
#include "mission/hud/gui_controller.h"
#include "mission/input/clicker.h"
#include "mission/tutorial/tutorial_controller.h"

namespace game {
namespace {

constexpr float kLowHealth = 50;
constexpr float kRevivedHealth = 100;
constexpr float kTutorialLeastHealth = 10;
constexpr float kMedkitHintHealth = 25;
/// The share of its spread that the crosshair loses in each frame.
constexpr float kAimRecovery = 1.f / 30;
constexpr float kHealthProbeInterval = 0.75f;

/// A bar shrinks about its middle, so it slides left as well to keep that end in place.
void DrawBar(engine::GameObject& bar, float value, float capacity) {
  constexpr float kEmptyX = -38;
  constexpr float kFullX = 13;
  // A capacity of zero draws an empty bar instead of dividing by it.
  const float share = capacity > 0 ? value / capacity : 0;
  bar.SetLocalScale({share, 1, 1});
  // At half value the bar's middle is at -38 + 51 * 0.5 = -12.5.
  bar.SetLocalPosition({kEmptyX + (kFullX - kEmptyX) * share, 0, 2});
}

}  // namespace

void PlayerController::Start() {
  if (!Device::lowMemoryDevice()) StartEnemyUpdateUp();
  // Boosts come before guns, because SetGuns ends by writing the ammo text, which depends on
  // INFINITE_BULLETS.
  SetBoosts();
  HP = HPMAX;
  SetArmor();
  SetGuns();
}

void PlayerController::Update() {
  UpdateHP();
  UpdateArmor();
  // Takes a thirtieth of the whole value, so 4 becomes about 3.87 and wide spreads shrink fastest.
  // It stops at the first value that is not above 1.
  if (Aim > 1) Aim -= Aim * kAimRecovery;
  const auto crosshair = gamecontroller->guicontroller->viewFinder;
  if (crosshair->Owner()->IsActive()) crosshair->Shot(Aim);

  if (!Clicker::touchLock) ReadTouches();
  // A held trigger fires nothing while time stands still or the player is not ready, though
  // shooting_ itself is left as it was.
  if (!shooting_ || engine::time::Scale() == 0 || playerenum != PlayerEnum::ReadyToShot) return;
  if (const auto gun = GunInHand()) gun->Shooting();
  UpdateGuns();
}

void PlayerController::Hit(float dmg) {
  // A skill power of 20 turns a blow of 10 into 8, before armour is considered.
  if (const auto mercenary = gamecontroller->MercenaryHired)
    dmg -= dmg * float(mercenary->SkillPowerOf(MercenaryEnumSkill::REDUCE_DAMAGE)) / 100;
  gamecontroller->guicontroller->BloodEffectL();
  gamecontroller->guicontroller->BloodEffectR();
  gamecontroller->cameraController->Hited();
  PlayOneOf(HurtSounds);

  // Kept from before the blow so that the warning sounds on the blow that crosses the threshold,
  // as from 60 to 45, and not again from 45 to 40.
  const float before = std::trunc(HP);
  if (ARMOR > 0) {
    // What the armour cannot absorb is dropped: with 5 left, a blow of 30 empties it and costs no
    // health.
    ARMOR = std::max(ARMOR - dmg, 0.f);
  } else {
    HP -= dmg;
  }
  if (before > kLowHealth && HP < kLowHealth) gamecontroller->PlayLowHpSound();

  if (MenuController::IsTutorial) {
    // This floor comes before the death check below, so a blow cannot kill during the tutorial.
    HP = std::max(HP, kTutorialLeastHealth);
    if (HP <= kMedkitHintHealth) gamecontroller->hintsController->MedkitHintShow();
  }
  // Health is shown as a whole number, so anything under 1 would already read 0 on the HUD.
  if (HP < 1) {
    HP = 0;
    playerenum = PlayerEnum::Dying;
  }
  UpdateHP();
  UpdateArmor();
}

void PlayerController::Revive() {
  HP = kRevivedHealth;
  playerenum = PlayerEnum::ReadyToShot;
}

void PlayerController::MedKit() {
  if (Global::Medkit() <= 0) return;
  HP = HPMAX;
  Global::SetMedkit(Global::Medkit() - 1);
  TutorialController::with_medkit = true;
}

void PlayerController::Grenade() {
  if (Global::Grenade() <= 0) return;
  FreeGrenade();
  TutorialController::with_genade = true;
  Global::SetGrenade(Global::Grenade() - 1);
}

void PlayerController::FreeGrenade() {
  for (const auto& zombie : gamecontroller->wavemanager->Zombies()) zombie->InstaKill();
}

engine::Ref<GunController> PlayerController::GunInHand() const {
  return weaponenum == WeaponEnum::Primary ? PrimaryGun : SecondaryGun;
}

void PlayerController::GunSwipe() {
  // With a single gun there is nothing to swap to, and the calls below would go through an empty
  // reference.
  if (!canSwipeGun || !PrimaryGun || !SecondaryGun) return;
  // GunInHand follows weaponenum, so the calls before the switch reach the old gun and those after
  // it the new one.
  GunInHand()->Deactive();
  GunInHand()->Owner()->SetActive(false);
  weaponenum = weaponenum == WeaponEnum::Primary ? WeaponEnum::Secondary : WeaponEnum::Primary;
  GunInHand()->Active();
  GunInHand()->Owner()->SetActive(true);
  UpdateGuns();
}

void PlayerController::UpdateHP() {
  const GUIController& hud = *gamecontroller->guicontroller;
  hud.HP->text = std::to_string(int(HP));
  DrawBar(*hud.HPBar, HP, HPMAX);
}

void PlayerController::UpdateArmor() {
  const GUIController& hud = *gamecontroller->guicontroller;
  // Blows come in fractions, and their sums in a float would print with a tail of noise.
  const float shown = std::round(ARMOR * 100) / 100;
  // shownArmor_ starts as NAN, which differs from every number, so the first call writes the text
  // even for 0. The bar is redrawn regardless.
  if (shown != std::exchange(shownArmor_, shown)) hud.Armor->text = fmt::format("{:g}", shown);
  DrawBar(*hud.ArmorBar, ARMOR, ARMORMAX);
}

void PlayerController::UpdateGuns() {
  const auto gun = GunInHand();
  if (!gun) return;
  const GUIController& hud = *gamecontroller->guicontroller;
  // With infinite bullets the total is not printed, so a fixed -1 stands in for it and a change in
  // it does not rewrite the text.
  const std::array shown{gun->Ammo, INFINITE_BULLETS ? -1 : gun->AmmoTotal};
  if (shown == std::exchange(shownAmmo_, shown)) return;
  hud.Ammo->text = hud.AmmoInfi->text = INFINITE_BULLETS
                                            ? fmt::format("{}/", gun->Ammo)
                                            : fmt::format("{}/{}", gun->Ammo, gun->AmmoTotal);
}

void PlayerController::StartEnemyUpdateUp() {
  const engine::Vec2 middle(engine::screen::Width() / 2, engine::screen::Height() / 2);
  // A ray that hits nothing leaves enemy as it was, while a hit on an object without an
  // EnemyController at its root empties it.
  if (const auto hit = engine::Raycast(PlayerCamera->ScreenRay(middle))) {
    enemy = hit->object->Root()->Get<EnemyController>();
    if (enemy) enemy->ShowHp();
  }
  // Each run books the next one, so a single call from Start keeps the probe going.
  Invoke(&PlayerController::StartEnemyUpdateUp, kHealthProbeInterval);
}

}  // namespace game
