#include "menus/weapons/weapon_statistics_controller.h"

#include "engine/render/renderer.h"
#include "foundation/creation_helper.h"
#include "foundation/saturating.h"
#include "foundation/tables/gun_data.h"

namespace game {
namespace {

using Object = engine::Ref<engine::GameObject>;

WeaponStatisticsController::Steps StepsOf(int gun, int (*stat)(int gun, int level)) {
  WeaponStatisticsController::Steps steps = {stat(gun, 0)};
  for (int level = 1; level <= GunData::GetGunUpgradeLv(gun); ++level) {
    steps.push_back(Saturate(double(stat(gun, level)) - stat(gun, level - 1)));
  }
  return steps;
}

Object AddPiece(Object bar, const engine::Template& piece, float pitch) {
  return CreationHelper::SpawnLocal(piece, bar, {pitch * float(bar->Children().size()), 0, 0});
}

}  // namespace

void WeaponStatisticsController::SetStats(int ID) {
  const int capacity = GunData::GetGunOVERHEAT(ID, 0);
  const int heat =
      capacity > 0 ? Saturate(double(GunData::GetGunOVERHEATED(ID)) * kFullHeatPieces / capacity)
                   : 0;
  SetStats(StepsOf(ID, GunData::GetGunDMG), StepsOf(ID, GunData::GetGunACC),
           StepsOf(ID, GunData::GetGunFRATE), StepsOf(ID, GunData::GetGunRELOAD),
           StepsOf(ID, GunData::GetGunFATAL), heat);
}

void WeaponStatisticsController::SetStats(const Steps& damage, const Steps& accuracy,
                                          const Steps& frate, const Steps& reload,
                                          const Steps& fatal, int overheat) {
  CleanStats();
  AddSkillBar(Damage, damage, kLongTrack);
  AddSkillBar(Accuracy, accuracy, kShortTrack);
  AddSkillBar(Frate, frate, kShortTrack);
  AddSkillBar(Reload, reload, kShortTrack);
  AddSkillBar(Fatal, fatal, kLongTrack);
  const Object heat = AddBar(Overheat);
  for (int i = 0; i < std::min(overheat, kFullHeatPieces); ++i) {
    AddPiece(heat, OverheatBarTemplate, kHeatPitch);
  }
}

void WeaponStatisticsController::CleanStats() {
  for (const Object& bar : bars_) engine::Destroy(bar);
  bars_.clear();
}

Object WeaponStatisticsController::AddBar(Object anchor) {
  return bars_.emplace_back(anchor->AddChild("Bar"));
}

void WeaponStatisticsController::AddSkillBar(Object anchor, const Steps& steps, int track) {
  const Object bar = AddBar(anchor);
  int room = track;
  for (size_t level = 0; level < steps.size(); ++level) {
    for (int unit = 0; unit < steps[level] && room > 0; ++unit, --room) {
      AddPiece(bar, SkillBarTemplate, kSkillPitch)->Get<engine::Renderer>()->color =
          Upgrade.at(level);
    }
  }
}

}  // namespace game
