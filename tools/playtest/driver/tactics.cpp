/*
 * Takes one look at a mission and picks a mark to shoot and a HUD control to press, without acting
 * on either. ChooseMark gives each target a rank in metres and keeps the lowest. Consumables are
 * considered before the gun's own controls, and having no mark is what counts as a lull for
 * reloading. The caller hands back the last mark, so nothing is remembered here between looks.
 */
#include "tools/playtest/driver/tactics.h"

#include <limits>

#include "enemies/boss/boss_controller.h"
#include "enemies/mercenary/mercenary_ai_controller.h"
#include "enemies/props/barrel.h"
#include "enemies/props/throw_object.h"
#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "foundation/global.h"
#include "mission/consumables/grenade_button.h"
#include "mission/consumables/medkit_button.h"
#include "mission/game_controller.h"
#include "mission/guns/gun_buttons.h"
#include "mission/guns/gun_controller.h"
#include "mission/hud/gui_controller.h"
#include "mission/player/player_controller.h"
#include "tools/playtest/driver/sight.h"

namespace playtest {
namespace {

using engine::GameObject;
using engine::Ref;
using game::GameController;
using game::Global;

// Everything is ranked against a zombie so many metres away.
constexpr float kProjectileRank = 7;
constexpr float kBossRank = 8;
constexpr float kBarrelRank = 9;
// A crate is shot only when no living zombie is nearer than this, so it fills the quiet moments.
constexpr float kCrateRank = 22;
// Taken off the rank of the mark already held. One at 10 m ranks as 7, so a zombie at 8 m does not
// draw the aim away but one at 6 m does.
constexpr float kLoyalty = 3;

constexpr float kHealBelow = 35;
constexpr float kCloseRange = 6;
constexpr int kCrowd = 4;
constexpr float kTooHot = 0.95f;
/// Cooling is a luxury, so it waits until there is silver for this many clips.
constexpr int kClipsInHand = 40;

int LivingWithin(const GameController& mission, engine::Vec3 point, float range) {
  // Zombies that are dying are still in the list and would inflate the count.
  return int(std::ranges::count_if(mission.wavemanager->ZombiesWithin(point, range),
                                   [](const auto& zombie) { return !zombie->IsDying(); }));
}

float RankOfProp(const GameController& mission, const GameObject& prop) {
  if (prop.Get<game::ThrowObject>()) return kProjectileRank;
  const auto barrel = prop.Get<game::Barrel>();
  if (!barrel) return kCrateRank;
  const bool pays = LivingWithin(mission, prop.Position(), barrel->Range) >= 2;
  // A barrel is worth a shot only with two living zombies in its range. Infinity never beats the
  // starting rank, even after loyalty is subtracted, so other barrels are passed over.
  return pays ? kBarrelRank : std::numeric_limits<float>::infinity();
}

Ref<GameObject> ChooseMark(const GameController& mission, Ref<GameObject> previous) {
  Ref<GameObject> best;
  float bestRank = std::numeric_limits<float>::infinity();
  const auto offer = [&](Ref<GameObject> mark, float rank) {
    if (mark == previous) rank -= kLoyalty;
    // An equal rank does not replace the earlier offer, so zombies win ties against the boss, and
    // the boss against props.
    if (rank >= bestRank) return;
    best = mark;
    bestRank = rank;
  };

  const engine::Vec3 here = mission.playercontroller->Owner()->Position();
  for (const auto& zombie : mission.wavemanager->Zombies()) {
    if (zombie->IsDying()) continue;
    offer(zombie->HeadShotPlaceHolder, glm::distance(zombie->Owner()->Position(), here));
  }
  // The boss keeps its fixed rank at any distance. While it is immune it is not offered, which
  // leaves the aim to the others.
  if (const auto boss = mission.BossToKill; boss && !boss->Immune && !boss->IsDying())
    offer(boss->HeadShotPlaceHolder, kBossRank);
  for (const auto& prop : mission.ShootingDownObjects) {
    // Entries can be empty, so each is tested before it is read.
    if (prop) offer(prop, RankOfProp(mission, *prop));
  }
  return best;
}

Ref<GameObject> ChooseConsumable(const GameController& mission, const Habits& habits) {
  const game::PlayerController& player = *mission.playercontroller;
  // A locked button counts as having no medkit, which also lowers the crowd needed for a grenade
  // below.
  const bool canHeal = habits.usesMedkits && Global::Medkit() > 0 && !game::MedkitButton::locked;
  if (canHeal && player.HP < kHealBelow) return player.MedkitGO->Owner();

  // Badly hurt with nothing to heal with, it throws at anyone who comes close.
  const int crowd = !canHeal && player.HP < kHealBelow ? 1 : kCrowd;
  // Normally four living zombies within 6 metres are needed; one is enough when badly hurt without
  // a medkit.
  if (habits.throwsGrenades && Global::Grenade() > 0 &&
      LivingWithin(mission, player.Owner()->Position(), kCloseRange) >= crowd) {
    return player.GrenadeGO->Owner();
  }

  // The last medkit is the player's own.
  const bool mercenaryIsDown = mission.MercenaryHired && mission.MercenaryHired->HP <= 0;
  if (canHeal && mercenaryIsDown && Global::Medkit() > 1 && mission.HealMercenaryButton->IsActive())
    return mission.HealMercenaryButton;
  return {};
}

// An empty slot counts as no rounds, so it is never a reason to change guns.
int Rounds(Ref<game::GunController> gun) { return gun ? gun->Ammo + gun->AmmoTotal : 0; }

Ref<GameObject> ChooseGunControl(const GameController& mission, const Habits& habits, bool isLull) {
  const game::PlayerController& player = *mission.playercontroller;
  const auto gun = player.GunInHand();
  if (!gun) return {};

  if (!player.INFINITE_BULLETS) {
    // With 30 rounds a clip, it buys at 29 or fewer in reserve and 15 or fewer loaded. This comes
    // before changing guns, so a gun that can be refilled is kept.
    if (gun->AmmoTotal < gun->CS && gun->Ammo <= gun->CS / 2 && gun->CanAffordClip())
      return player.BuyAmmoGO->Owner();
    // With no active button to change guns, at() throws rather than reading past the end.
    if (Rounds(gun) == 0 && Rounds(player.PrimaryGun) + Rounds(player.SecondaryGun) > 0)
      return ObjectsOfClass("ChangeGun").at(0);
  }
  // With 30 rounds a clip, it reloads at 20 or fewer. This applies with infinite bullets too, as
  // it lies outside the test above.
  if (isLull && gun->gunenum == game::GunEnum::ReadyToShot && gun->Ammo <= gun->CS * 2 / 3 &&
      gun->AmmoTotal > 0) {
    return player.ReloadGO->Owner();
  }
  const auto coolDown = mission.guicontroller->SkipOverheat;
  // At 30 silver a clip, 1200 must be in hand before it pays to cool the gun.
  if (habits.paysToCool && gun->Heat() >= kTooHot && coolDown->IsActive() &&
      Global::SoftBalance() >= kClipsInHand * gun->CsCost) {
    return coolDown;
  }
  return {};
}

}  // namespace

Intent Consider(const GameController& mission, const Habits& habits, Ref<GameObject> previousMark) {
  Intent intent{ChooseMark(mission, previousMark), ChooseConsumable(mission, habits)};
  // The mark has to be chosen first, since its absence is passed on as the lull.
  if (!intent.control) intent.control = ChooseGunControl(mission, habits, !intent.mark);
  return intent;
}

}  // namespace playtest
