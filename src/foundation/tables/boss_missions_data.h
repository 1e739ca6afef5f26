#pragma once

#include "foundation/tables/mission_data.h"

namespace game {

/// The table of boss missions, numbered from 1, and their places on the map.
class BossMissionsData : public TableData<BossMissionsData>,
                         public MissionColumns<BossMissionsData> {
 public:
  static constexpr std::string_view kResource = "Data/MISSIONS_BOSS";

  /// The marker's place on the map, or -1 before it has one.
  static int GetBossMissionPlaceHolder(int mission);
  static void SetBossMissionPlaceHolder(int mission, int place);
};

/// Whichever of the two mission tables describes the mission being played.
class RunningMissionData : public MissionColumns<RunningMissionData> {
 public:
  static const Table& Rows() {
    return MissionData::IsBossFight() ? BossMissionsData::Rows() : MissionData::Rows();
  }
};

}  // namespace game
