/*
 * Puts the markers on the campaign map and gives each a spot of its own. InitMissions creates the
 * boss's marker if he is due and then those of the first missions not yet won. Markers with a
 * usable remembered spot are seated first, and the rest draw from what is left.
 * PlaceHoldersForMissions is the state these steps share: TakeSpot clears the entry it uses, and
 * an empty entry means a taken spot.
 */
#include "progression/map/mission_controller.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "foundation/creation_helper.h"
#include "foundation/global.h"
#include "foundation/tables/boss_missions_data.h"
#include "progression/map/mission_on_map.h"
#include "progression/map/mission_popup.h"

namespace game {
namespace {

/// Later missions repeat it.
constexpr int kLastRow = 90;
/// The tutorial points at it.
constexpr int kSpotOfFirstMission = 3;
/// A save that holds this spot means none.
constexpr int kForgottenSpot = 5;

// The conditions are looked up by row and not by the visible number, so mission 95 asks for what
// row 90 does.
std::string ObjectiveOf(const MissionOnMapv2& marker) {
  switch (marker.GameMode) {
    case GameModeEnum::KillBoss:
      return "Objective: Kill Boss.";
    case GameModeEnum::SurviveMode:
      return fmt::format("Objective: Survive {} seconds.",
                         MissionData::GetConditionToPassSurvive(marker.Difficulty, marker.Nr));
    case GameModeEnum::KillMode:
      return fmt::format("Objective: {} Kills.",
                         MissionData::GetConditionToPassKillMode(marker.Difficulty, marker.Nr));
    case GameModeEnum::Nope:
      break;
  }
  return {};
}

}  // namespace

void MissionController::InitMissions() {
  // Must precede the seating below, which reads this stored spot back for mission 1.
  MissionData::SetMissionPlaceHolder(1, kSpotOfFirstMission);
  if (Global::MissionToBoss() <= 0) AddBossMarker();
  AddMissionMarkers();

  // The boss comes last, so that he never drives a mission from its spot.
  auto markers = missionOnMapv2_;
  if (BossOnMap_) markers.push_back(BossOnMap_);
  std::vector<engine::Ref<MissionOnMapv2>> homeless;
  // Two passes, because a random draw made too early could land on a spot that a later marker
  // remembers.
  for (const auto& marker : markers) {
    if (!TakeRememberedSpot(*marker)) homeless.push_back(marker);
  }
  for (const auto& marker : homeless) SetPlaceHolderForMission(*marker);
}

engine::Ref<MissionOnMapv2> MissionController::AddMarker(int row, int number) {
  engine::Ref<MissionOnMapv2> marker;
  engine::Build([&] {
    marker = CreationHelper::SpawnLocal<MissionOnMapv2>(MissionOnMapv2Template, Owner(), {});
    marker->missionontroller = this;
    marker->menucontroller = menucontroller;
    marker->Nr = row;
    marker->NrTxt = number;
  });
  return marker;
}

// Mode and difficulty are set before Init, which would otherwise roll a mode and read the briefing
// of an ordinary mission.
void MissionController::AddBossMarker() {
  BossOnMap_ = AddMarker(MissionData::GetBossMission(), MissionData::GetBossMission());
  BossOnMap_->GameMode = GameModeEnum::KillBoss;
  BossOnMap_->Difficulty = GameDifficultyEnum::Hard;
  BossOnMap_->Init();
}

void MissionController::AddMissionMarkers() {
  // The loop counts markers, not numbers: with room for three and mission 2 won, the map gets 1, 3
  // and 4.
  for (int number = 1; std::ssize(missionOnMapv2_) < Global::MissionsOnMap; ++number) {
    if (MissionData::MissionDone(number)) continue;
    missionOnMapv2_.emplace_back(AddMarker(std::min(number, kLastRow), number))->Init();
  }
}

bool MissionController::TakeRememberedSpot(MissionOnMapv2& marker) {
  const int spot = &marker == BossOnMap_.Get()
                       ? BossMissionsData::GetBossMissionPlaceHolder(marker.NrTxt)
                       : MissionData::GetMissionPlaceHolder(marker.NrTxt);
  const bool exists = spot >= 0 && spot < std::ssize(PlaceHoldersForMissions);
  // The range is tested before the spot is used as an index. If two markers remember the same
  // spot, the first one seated keeps it and the other finds it empty and draws anew.
  if (!exists || spot == kForgottenSpot || !PlaceHoldersForMissions[spot]) return false;
  TakeSpot(marker, spot);
  return true;
}

void MissionController::SetPlaceHolderForMission(MissionOnMapv2& mision) {
  std::vector<int> free;
  for (int spot = 0; spot < std::ssize(PlaceHoldersForMissions); ++spot) {
    if (PlaceHoldersForMissions[spot]) free.push_back(spot);
  }
  const int spot = free.at(engine::Dice().Range(0, int(free.size())));
  // The boss's spot has its own table, so he and a mission with the same number don't overwrite
  // each other's.
  if (&mision == BossOnMap_.Get()) {
    BossMissionsData::SetBossMissionPlaceHolder(mision.NrTxt, spot);
  } else {
    MissionData::SetMissionPlaceHolder(mision.NrTxt, spot);
  }
  TakeSpot(mision, spot);
}

void MissionController::TakeSpot(MissionOnMapv2& marker, int spot) {
  marker.Owner()->SetPosition(PlaceHoldersForMissions[spot]->Position());
  marker.StandAt(PlaceNames.at(spot));
  // Cleared last, since the position above is read through this entry.
  PlaceHoldersForMissions[spot] = {};
}

void MissionController::InitMissionPopup(const MissionOnMapv2& misssion) {
  missionpopup->SetInfo(misssion.MissionName, misssion.Desc, ObjectiveOf(misssion),
                        misssion.RewardsNormalCoinss, misssion.RewardsGoldCoins,
                        misssion.Difficulty);
}

}  // namespace game
