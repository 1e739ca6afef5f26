/*
 * Assembles what a mission needs to send its enemies: one root object with the wave manager on it,
 * and beneath it the spawn points, barrel spots and crate spot of the plan. The root is switched
 * off first, so what hangs below it stays inactive until the root is switched on. The mission then
 * receives the manager and the templates of bosses and mercenaries, to build from later.
 */
#include "scenes/templates/enemy_rig.h"

#include "enemies/props/barrel.h"
#include "enemies/props/crate.h"
#include "enemies/waves/wave_manager.h"
#include "enemies/waves/zombie_spawner.h"
#include "foundation/tables/mercenary_data.h"
#include "mission/game_controller.h"
#include "scenes/kit/pictures.h"
#include "scenes/templates/bosses.h"
#include "scenes/templates/mercenaries.h"
#include "scenes/templates/props.h"
#include "scenes/templates/zombies.h"

namespace game::scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// The last numbers add up to 100: 80 from the first five rows and 4 from each of the five boosts.
std::vector<Supply> Supplies() {
  const auto boost = [](ItemEnum item, BoostEnum picture) {
    return Supply{1, item, kit::BoostSprite(int(picture)), 4};
  };
  return {
      {300, ItemEnum::CASH, "kit/coin_silver", 30},
      {1000, ItemEnum::CASH, "kit/pile_silver_2", 10},
      {2, ItemEnum::GOLD, "kit/coin_gold", 10},
      {1, ItemEnum::MEDKIT, "kit/medkit", 15},
      {1, ItemEnum::GRANADE, "kit/grenade", 15},
      boost(ItemEnum::POWER_UP, BoostEnum::POWER_UP),
      boost(ItemEnum::FIRE_RATE_UP, BoostEnum::FIRE_RATE_UP),
      boost(ItemEnum::DOUBLE_CASH, BoostEnum::DOUBLE_CASH),
      boost(ItemEnum::DOUBLE_EXPERIENCE, BoostEnum::DOUBLE_EXPERIENCE),
      boost(ItemEnum::DOUBLE_FATAL, BoostEnum::DOUBLE_FATAL),
  };
}

void AddBarrels(Ref<GameObject> waves, Ref<GameController> mission,
                const std::vector<Vec3>& spots) {
  const auto barrels = waves->AddChild("Barrels")->Add<BarrelController>();
  barrels->gameController = mission;
  barrels->BarrelTemplatePetrol = PetrolBarrel();
  barrels->BarrelTemplateAcid = AcidBarrel();
  for (const Vec3 spot : spots) {
    // Spots are on the ground but a barrel's origin is at its middle, so the place is raised by
    // half its height: 0.95 / 2 = 0.475 m.
    barrels->BarrelPlaceHolders.push_back(
        barrels->Owner()->AddChild("Barrel spot", spot + engine::kUp * kBarrelHeight / 2.f));
  }
}

void AddCrate(Ref<GameObject> waves, Ref<GameController> mission, Vec3 spot) {
  constexpr float kSkew = 25;
  const auto place = waves->AddChild("Crate spot", spot + engine::kUp * kCrateSize / 2.f);
  place->SetLocalEuler({0, kSkew, 0});
  const auto crates = place->Add<CrateController>();
  crates->gameController = mission;
  crates->CrateTemplate = RewardCrate();
  // The same object holds the controller and marks the spot, raised and turned as above.
  crates->CratePlaceHolders = place;
  crates->supplys = Supplies();
}

}  // namespace

void AddWaves(Ref<GameController> mission, const WavePlan& plan) {
  const auto root = GameObject::Create("Waves");
  root->SetActive(false);
  const auto waves = root->Add<WaveManagerv2>();
  waves->gameController = mission;
  // A zombie's template sits at the index of its type, so the loop has to run in the enum's order.
  for (int type = 0; type < kEnemyTypeCount; ++type) {
    waves->Enemys.push_back(Zombie(EnemysNormalType(type)));
  }
  for (const Vec3 point : plan.spawnPoints) {
    waves->Spawners.push_back(root->AddChild("Spawn point", point)->Add<ZombieSpawner>());
  }
  // A plan without barrels gets no controller for them at all, rather than one with an empty list.
  if (!plan.barrelSpots.empty()) AddBarrels(root, mission, plan.barrelSpots);
  if (plan.crateSpot) AddCrate(root, mission, *plan.crateSpot);

  mission->wavemanager = waves;
  mission->Bosses = {Boss(1), Boss(2)};
  // Ids start at 1. These are appended, while the bosses are assigned, so AddWaves should run once
  // for a mission: a second call would list the mercenaries twice.
  for (int id = 1; id <= MercenaryData::kCount; ++id) mission->Mercerys.push_back(Mercenary(id));
}

}  // namespace game::scenes
