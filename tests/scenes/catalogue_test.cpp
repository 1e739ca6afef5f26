/*
 * Builds scenes, fights with guns and mercenaries, and copies templates, then lets frames run so
 * that components can complain of what they lack. The complaints gather in the engine's failure
 * count, which lies outside the fixtures, and each suite ends by checking and clearing it through
 * ExpectEveryNeedSet. Most cases go through support::Battle, which supplies the player and the
 * mission; the scene suite registers and loads scenes itself.
 */
#include "scenes/catalogue.h"

#include <gmock/gmock.h>

#include "enemies/waves/wave_manager.h"
#include "engine/core/failure.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/mercenary_data.h"
#include "foundation/tables/mission_data.h"
#include "mission/guns/gun_controller.h"
#include "scenes/templates/guns.h"
#include "scenes/templates/props.h"
#include "tests/support/battle.h"

// Every scene and every template that the game copies, built as the game builds them. A field that
// a component needs and that is left unset fails the test with the line that names it.
namespace game::scenes {
namespace {

using engine::Template;

// Only the last failure is printed, though the count may be higher. The count is cleared
// afterwards so that one bad case is not blamed on the next.
void ExpectEveryNeedSet() {
  EXPECT_EQ(engine::FailureCount(), 0) << engine::LastFailure();
  engine::ForgetFailures();
}

// Mission maps come from the table, so a new one is covered without a change here. A scene outside
// that table has to be added by hand.
std::vector<std::string> AllScenes() {
  std::vector<std::string> all{kFirstScene, "Menu3.0", "LoadGame", "Intro_level1"};
  for (const std::string_view map : MissionData::MissionScenes) all.emplace_back(map);
  return all;
}

class SceneNeeds : public testing::TestWithParam<std::string> {};

TEST_P(SceneNeeds, AreAllSetWhenItIsBuilt) {
  RegisterAll();
  engine::LoadScene(GetParam());
  support::RunFrames(3);
  EXPECT_EQ(engine::SceneName(), GetParam());
  ExpectEveryNeedSet();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SceneNeeds, testing::ValuesIn(AllScenes()),
                         [](const auto& info) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // so "Menu3.0" becomes "Menu3_0". Two scenes that differ only in such
                           // characters would end up with the same name, which it refuses.
                           std::string name = info.param;
                           std::ranges::replace_if(
                               name, [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

class GunNeeds : public testing::TestWithParam<int> {};

TEST_P(GunNeeds, AreAllSetWhenItIsHeldAndFired) {
  const support::Battle battle({.gun = GetParam()});
  const auto gun = battle.player->PrimaryGun;
  ASSERT_TRUE(gun);
  // The two counts are added up so that rounds passing from one to the other do not look like
  // shots.
  const int rounds = gun->Ammo + gun->AmmoTotal;
  for (int frame = 0; frame < 60; ++frame) {
    gun->Shooting();
    support::RunFrames();
  }
  // A gun that never fired would also record no failures, so the shots have to be proved first.
  EXPECT_LT(gun->Ammo + gun->AmmoTotal, rounds) << "it fired";
  ExpectEveryNeedSet();
}

// Range leaves out its end, hence the + 1 that brings in the last gun.
INSTANTIATE_TEST_SUITE_P(Catalogue, GunNeeds, testing::Range(1, GunData::GetGunCount() + 1));

class MercenaryNeeds : public testing::TestWithParam<int> {};

TEST_P(MercenaryNeeds, AreAllSetWhenHeIsHired) {
  // Buying and hiring come before the Battle is built, because the mission it makes is then asked
  // whether a mercenary is hired.
  MercenaryData::MercenaryBuy(GetParam());
  MercenaryData::MercenaryHire(GetParam());
  const support::Battle battle({.waves = true});
  ASSERT_TRUE(battle.mission->MercenaryHired);
  support::RunSeconds(3);
  ExpectEveryNeedSet();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MercenaryNeeds, testing::Range(1, MercenaryData::kCount + 1));

/// What a mission copies while it is fought. The mercenary is left to the game, which gives him his
/// mission as it copies him.
struct Copies {
  const char* name;
  // The list is asked for with a running mission at hand, since zombies and bosses are read from
  // that mission's own fields. Props ignore the argument.
  std::function<std::vector<Template>(const GameController&)> of;
};

class TemplateNeeds : public testing::TestWithParam<Copies> {};

TEST_P(TemplateNeeds, AreAllSetWhenTheyAreCopied) {
  const support::Battle battle;
  const auto templates = GetParam().of(*battle.mission);
  // With an empty list the loop would copy nothing and the case would pass without testing
  // anything.
  ASSERT_FALSE(templates.empty());
  for (const Template& source : templates) {
    engine::Instantiate(source, battle.mission->BossSpawnPlaceHolder->Position());
  }
  support::RunFrames(30);
  ExpectEveryNeedSet();
}

const Copies kCopies[] = {
    {"Zombies", [](const GameController& mission) { return mission.wavemanager->Enemys; }},
    {"Bosses",
     [](const GameController& mission) {
       return std::vector(mission.Bosses.begin(), mission.Bosses.end());
     }},
    {"Props",
     [](const GameController&) {
       return std::vector<Template>{PetrolBarrel(),
                                    AcidBarrel(),
                                    RewardCrate(),
                                    Projectile(Missile::Skull),
                                    Projectile(Missile::Brick),
                                    Projectile(Missile::Axe),
                                    Projectile(Missile::Wheel),
                                    ThrownGrenade()};
     }},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, TemplateNeeds, testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::scenes
