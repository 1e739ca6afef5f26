/*
 * Draws a gun's stats and heat as rows of small pieces. SetStats with an ID reads the tables and
 * splits each stat into its gain per level; the other SetStats removes the old bars and builds new
 * ones. Each bar is a fresh child of its anchor, remembered so that the next call can destroy it.
 */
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
    // Totals of 10, 13 and 17 become steps of 10, 3 and 4. Subtracting as double keeps extreme
    // values from overflowing int.
    steps.push_back(Saturate(double(stat(gun, level)) - stat(gun, level - 1)));
  }
  return steps;
}

Object AddPiece(Object bar, const engine::Template& piece, float pitch) {
  // Each piece goes behind those already there: at pitch 10 the first sits at 0 and the fourth at
  // 30. This holds only while the bar has no other children.
  return CreationHelper::SpawnLocal(piece, bar, {pitch * float(bar->Children().size()), 0, 0});
}

}  // namespace

void WeaponStatisticsController::SetStats(int ID) {
  const int capacity = GunData::GetGunOVERHEAT(ID, 0);
  // Scales heat to 30 pieces, so 100 of 200 gives 15. Zero capacity gives no pieces and avoids a
  // division by zero.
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
  // Must run before the fields are overwritten, or the old bars would stay on screen beneath the
  // new ones.
  CleanStats();
  DamageTemp = AddSkillBar(Damage, damage, kLongTrack);
  AccuracyTemp = AddSkillBar(Accuracy, accuracy, kShortTrack);
  FrateTemp = AddSkillBar(Frate, frate, kShortTrack);
  ReloadTemp = AddSkillBar(Reload, reload, kShortTrack);
  FatalTemp = AddSkillBar(Fatal, fatal, kLongTrack);
  OverHeatTemp = Overheat->AddChild("Bar");
  for (int i = 0; i < std::min(overheat, kFullHeatPieces); ++i) {
    AddPiece(OverHeatTemp, OverheatBarTemplate, kHeatPitch);
  }
}

void WeaponStatisticsController::CleanStats() {
  for (Object* bar :
       {&DamageTemp, &AccuracyTemp, &FrateTemp, &ReloadTemp, &FatalTemp, &OverHeatTemp}) {
    if (*bar) engine::Destroy(*bar);
    *bar = {};
  }
}

Object WeaponStatisticsController::AddSkillBar(Object anchor, const Steps& steps, int track) {
  const Object bar = anchor->AddChild("Bar");
  int room = track;
  for (size_t level = 0; level < steps.size(); ++level) {
    // The room is shared by all levels: steps of 15, 4 and 3 on a track of 20 draw 15, 4 and 1
    // pieces. A step of zero or less draws none.
    for (int unit = 0; unit < steps[level] && room > 0; ++unit, --room) {
      // Each level that draws a piece needs its own entry in Upgrade, since at throws past the
      // end.
      AddPiece(bar, SkillBarTemplate, kSkillPitch)->Get<engine::Renderer>()->color =
          Upgrade.at(level);
    }
  }
  return bar;
}

}  // namespace game
