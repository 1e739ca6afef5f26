/*
 * Holds the mission being played in static fields and keeps the progress of missions in stored
 * values. StartMission has to run before GetMissionScene, which asks IsBossFight and so depends on
 * the mode set there. A win ends in MissionComplete, which advances either the boss counter or the
 * mission's own flag.
 */
#include "foundation/tables/mission_data.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "foundation/global.h"
#include "foundation/stored_value.h"

namespace game {
namespace {

constexpr int kWinsBetweenBosses = 5;
constexpr int kSceneCount = MissionData::MissionScenes.size();
/// The last scene never holds a boss fight.
constexpr int kBossSceneCount = kSceneCount - 1;

const auto kNextBoss = StoredValue::Distributed("GetBossMission", 1);

StoredValue Done(int mission) {
  return StoredValue::Distributed(fmt::format("Mission{}Done", mission));
}

StoredValue Place(int mission) {
  return StoredValue::Local(fmt::format("Mission{}PlaceHolder", mission), -1);
}

StoredValue Difficulty(int mission) {
  return StoredValue::Local(fmt::format("MissionDiff{}", mission));
}

StoredValue SceneUsed(int scene) { return StoredValue::Local(fmt::format("Scene{}", scene)); }

// Looks only at the first `among` scenes, so the caller decides whether the last scene counts.
std::vector<int> UnusedScenes(int among) {
  std::vector<int> unused;
  for (int scene = 0; scene < among; ++scene) {
    if (SceneUsed(scene).Get() == 0) unused.push_back(scene);
  }
  return unused;
}

}  // namespace

void MissionData::StartMission(int mission, int missiontxt, GameDifficultyEnum difficulty,
                               GameModeEnum mode) {
  MissionToRun = mission;
  MissionToRuntxt = missiontxt;
  GameDifficultyToRun = difficulty;
  GameModeToRun = mode;
}

// A boss fight draws from the first 10 of the 11 scenes. Once those 10 are used, the flags of all
// 11 are cleared, even if the last scene has not been drawn.
std::string MissionData::GetMissionScene() {
  const int among = IsBossFight() ? kBossSceneCount : kSceneCount;
  if (UnusedScenes(among).empty()) {
    for (int scene = 0; scene < kSceneCount; ++scene) SceneUsed(scene).Stage(false);
  }
  // Has to be read again after the clearing, since the bag seen before it may have been empty and
  // Pick needs something to draw from.
  const std::vector<int> bag = UnusedScenes(among);
  const int scene = engine::Dice().Pick(bag);
  SceneUsed(scene).Set(true);
  return std::string(MissionScenes[scene]);
}

bool MissionData::MissionDone(int mission) { return Done(mission).IsSet(); }

// With `boss` set the mission number is ignored, as boss wins are counted rather than recorded one
// by one.
void MissionData::MissionComplete(int mission, bool boss) {
  if (boss) {
    kNextBoss.Add(1);
    Global::SetMissionToBoss(kWinsBetweenBosses);
  } else {
    Done(mission).Set(true);
  }
}

// The stored counter keeps growing with each boss win, so it is capped here: after the sixth win
// it holds 7, and this still gives 6.
int MissionData::GetBossMission() { return std::min(kNextBoss.Get(), kBossMissionCount); }

int MissionData::GetMissionPlaceHolder(int mission) { return Place(mission).Get(); }
void MissionData::SetMissionPlaceHolder(int mission, int place) { Place(mission).Set(place); }

GameDifficultyEnum MissionData::GetMissionDiff(int mission) {
  return static_cast<GameDifficultyEnum>(Difficulty(mission).Get());
}

void MissionData::SetMissionDiff(int mission, GameDifficultyEnum difficulty) {
  Difficulty(mission).Set(static_cast<int>(difficulty));
}

}  // namespace game
