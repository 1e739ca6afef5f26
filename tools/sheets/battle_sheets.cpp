/*
 * Stages short missions and photographs them at chosen moments for contact sheets. A Film owns the
 * current mission and the pictures so far; restarting replaces the mission but keeps the pictures,
 * so one sheet can show several scenes. Time only moves through Run, and each wait starts where
 * the last ended, so changing one wait or adding a spawn shifts every later picture up to the next
 * restart.
 */
#include "enemies/boss/boss_controller.h"
#include "enemies/mercenary/mercenary_ai_controller.h"
#include "enemies/props/barrel.h"
#include "enemies/props/crate.h"
#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/render/camera.h"
#include "foundation/tables/mercenary_data.h"
#include "mission/game_controller.h"
#include "mission/player/player_controller.h"
#include "platform/preferences.h"
#include "scenes/templates/mercenaries.h"
#include "scenes/templates/supply_drop.h"
#include "tools/playtest/driver/empty_track.h"
#include "tools/sheets/sheet.h"

// The enemies at work in a real mission, as the player sees them.
namespace {

using namespace game;
using art::studio::Run;
using engine::Ref;
using engine::Vec3;
using Type = EnemysNormalType;

constexpr float kFrame = 1.f / 60;

/// Starts a mission on an empty track, and collects pictures of it.
class Film {
 public:
  explicit Film(int mercenary = 0, GameModeEnum mode = GameModeEnum::KillMode, int row = 1) {
    Restart(mercenary, mode, row);
  }

  void Restart(int mercenary, GameModeEnum mode = GameModeEnum::KillMode, int row = 1) {
    // The hire comes before the start, so that the mission begins with the chosen mercenary in
    // place.
    MercenaryData::MercenaryHire(mercenary);
    mission = playtest::StartOnEmptyTrack(mode, row);
  }

  Ref<EnemyController> Spawn(Type type, Vec3 at, EnemyAI move, float speed = 2.4f) {
    const auto zombie = mission->wavemanager->Spawn(mission->wavemanager->Enemys[size_t(type)]);
    zombie->Owner()->SetPosition(at);
    zombie->AI = move;
    // The speed is written after one frame, so that it has the last word over whatever the zombie
    // sets in its first.
    Run(kFrame);
    zombie->SPEED = speed;
    // Keeps the steps in time with the ground covered: a speed of 2.4 with a stride speed of 1.2
    // plays the walk at double rate.
    zombie->AnimWalkScale = speed / zombie->strideSpeed;
    return zombie;
  }

  void Look(float right, float up) const {
    // A positive pitch tilts the camera down, so looking up is negated.
    mission->playercontroller->PlayerCamera->Owner()->SetLocalEuler({-up, right, 0});
  }

  /// A picture after each of `waits`.
  void Take(const std::string& label, const std::vector<float>& waits) {
    // Waits add up: 0.1, 3.4 and 3 give pictures at 0.1, 3.5 and 6.5 seconds.
    for (const float wait : waits) {
      Run(wait);
      tiles_.push_back({label, art::studio::Screenshot({640, 360})});
    }
  }

  // With three columns, a scene taken with three waits fills one row when the pictures before it
  // fill whole rows.
  engine::Image Sheet() const { return art::studio::Grid(tiles_, 3); }

  Ref<GameController> mission;

 private:
  std::vector<art::studio::Tile> tiles_;
};

const sheets::Sheet kMoves("battle_zombie_moves", [] {
  Film film;
  for (int type = 0; type < 9; ++type) {
    // The nine stand 1.5 apart, from x = 6 for the first type to -6 for the last. Each spawn runs
    // a frame, so the first has walked eight frames longer than the last.
    film.Spawn(Type(type), {1.5f * float(4 - type), 0, -18}, EnemyAI::Walk);
  }
  film.Take("the nine", {0.1f, 3.4f, 3});
  film.Take("attack", {2.4f, 0.5f, 0.4f});

  film.Restart(0);
  for (const float x : {-5.f, 5.f}) film.Spawn(Type::EnemyT3, {x, 0, -20}, EnemyAI::WalkZ);
  film.Take("weave", {1.5f, 2.5f, 2.5f});

  film.Restart(0);
  film.Spawn(Type::EnemyT8, {1, 0, -22}, EnemyAI::Throw);
  film.Take("throw", {5.9f, 1.6f, 1.05f});

  film.Restart(0);
  film.Spawn(Type::EnemyT9, {1, 0, -22}, EnemyAI::Jump)->JumpToTarget = 1;
  film.Take("hop", {5.9f, 1.4f, 1.4f});
  return film.Sheet();
});

const sheets::Sheet kWounds("battle_zombie_wounds", [] {
  Film film;
  const auto left = film.Spawn(Type::EnemyT2, {1.6f, 0, -11}, EnemyAI::Walk, 1.5f);
  const auto right = film.Spawn(Type::EnemyT8, {-1.2f, 0, -11}, EnemyAI::Walk, 1.5f);
  // Both walk for half a second first, so that the hit and the stun interrupt a moving zombie.
  Run(0.5f);
  left->Hit(6);
  right->StartStun();
  // The first picture comes two frames after the hit, to catch a reaction that may be brief.
  film.Take("hit; stunned", {2 * kFrame, 0.1f, 0.4f});
  left->HeadShot(999);
  right->Fatal(right->BodyShotPlaceHolder->Position());
  film.Take("head shot; fatal", {0.1f, 0.35f, 0.5f});
  film.Take("dissolve", {0.6f, 0.5f, 0.5f});

  film.Restart(0);
  const auto kamikaze = film.Spawn(Type::EnemyT7, {0, 0, -14}, EnemyAI::Walk);
  film.Take("kamikaze", {1.2f});
  kamikaze->Hit(999);
  film.Take("kamikaze", {0.2f, 0.7f});
  return film.Sheet();
});

engine::Image BossSheet(int row) {
  Film film(0, GameModeEnum::KillBoss, row);
  const auto boss = film.mission->BossToKill;
  // A fixed order of moves lets the waits below catch the same move on every run. Changing the
  // order means timing them again.
  boss->AIRotation = {BossAI::Throw, BossAI::MoveLeft, BossAI::MoveToPlayer, BossAI::Atack};
  film.Take("immune", {0.3f});
  film.Take("throw", {1.2f, 2.3f});
  // Health is set directly, without a hit, so the fight moves on without a wound in the picture:
  // out of 1000 it becomes 600.
  boss->HP = boss->MAXHP * 0.6f;
  film.Take("vulnerable", {1.4f});
  film.Take("mid-leap", {1.45f, 3.5f});
  film.Take("landed", {0.45f});
  // Tilts the view up by 6 degrees for the strike. The restart below begins with a new mission and
  // its own camera.
  film.Look(0, 6);
  film.Take("strike", {2.1f, 0.45f});
  film.Restart(0, GameModeEnum::KillBoss, row);
  Run(1);
  // The boss is fetched again because the earlier reference belongs to the mission that was
  // replaced.
  film.mission->BossToKill->Kill();
  film.Take("death", {0.4f, 0.5f, 0.9f});
  return film.Sheet();
}
const sheets::Sheet kBoss1("battle_boss_1", [] { return BossSheet(1); });
const sheets::Sheet kBoss2("battle_boss_2", [] { return BossSheet(2); });

const sheets::Sheet kMercenaries("battle_mercenaries", [] {
  Film film;
  for (int id = 1; id <= MercenaryData::kCount; ++id) {
    film.Restart(id);
    film.Spawn(Type::EnemyT4, {1, 0, -20}, EnemyAI::Walk);
    // Waits for the muzzle to show, so that the picture catches a shot. After 5 seconds it gives
    // up and the picture is taken anyway.
    for (float waited = 0; waited < 5 && !film.mission->MercenaryHired->Muzzle->IsActive();
         waited += kFrame) {
      Run(kFrame);
    }
    // A wait of 0 takes the picture at the moment the loop stopped.
    film.Take(MercenaryData::GetMercenaryName(id), {0});
  }
  // The mission left by the loop is still running, so these last pictures show the mercenary with
  // the highest number.
  film.mission->MercenaryHired->Hit(20);
  film.Take("hurt", {0.2f});
  film.mission->MercenaryHired->Hit(999);
  film.Take("down", {0.6f, 1.5f});
  film.mission->MercenaryHired->Heal();
  film.Take("healed", {0.6f});
  return film.Sheet();
});

const sheets::Sheet kProps("battle_props", [] {
  // Cleared before the mission starts, so that a count saved by earlier runs does not carry over
  // into this one.
  platform::Preferences::DeleteKey("CratesCounter");
  Film film;
  const auto barrel = engine::Find<Barrel>();
  for (const float x : {-2.f, 1.5f}) {
    // One zombie on each side, 2 metres beyond the barrel, so that the blast has someone to catch.
    film.Spawn(Type::EnemyT1, barrel->Owner()->Position() + Vec3(x, 0, -2), EnemyAI::Walk);
  }
  film.Take("barrel", {0.3f});
  barrel->Shot(1);
  film.Take("explosion", {0.15f, 0.4f, 0.8f});
  engine::Find<Crate>()->Shot(1);
  film.Take("crate", {0.1f, 0.2f});

  engine::Build([] { scenes::StageSupplyDrop({.secondsBetween = 20}); });
  // The first wait of 27 seconds outlasts the 20 set between drops; the short ones after it follow
  // the drop.
  film.Take("supply drop", {27, 0.8f, 0.8f, 1, 1.5f, 2});
  return film.Sheet();
});

}  // namespace
