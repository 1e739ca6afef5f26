/*
 * Fills in one mission's marker and starts that mission's briefing when it is tapped. Init settles
 * mode and difficulty first, because the rewards are looked up by them, and dresses the marker
 * last. StandAt belongs after Init, as it puts the place's name into the texts that Init has read.
 */
#include "progression/map/mission_on_map.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/tables/boss_missions_data.h"
#include "menus/menu_controller.h"
#include "progression/map/mission_controller.h"

namespace game {
namespace {

constexpr engine::Color kBossLabel{0.45f, 0.04f, 0.03f};
constexpr engine::Color kMissionLabel{0.29f, 0.23f, 0.22f};
constexpr float kTapLock = 0.5f;

/// One of the three values that follow Nope. With no weight at all, the third.
template <class Enum>
Enum Roll(int first, int second, int third) {
  // With weights 50, 30 and 20, a roll of 49 gives 1, a roll of 50 gives 2 and a roll of 80 gives
  // 3. The weights must therefore come in the order of the enum's values.
  const int roll = engine::Dice().Range(0, first + second + third);
  return Enum(roll < first ? 1 : roll - first < second ? 2 : 3);
}

}  // namespace

GameModeEnum MissionOnMapv2::RandMissionMode(int row) {
  return Roll<GameModeEnum>(MissionData::GetKillModeChance(row), MissionData::GetSurviveChance(row),
                            MissionData::GetKillBossChance(row));
}

GameDifficultyEnum MissionOnMapv2::RandGameDifficulty(int row) {
  return Roll<GameDifficultyEnum>(MissionData::GetEasyChance(row),
                                  MissionData::GetMediumChance(row),
                                  MissionData::GetHardChance(row));
}

template <class Table>
void MissionOnMapv2::ReadBriefing() {
  MissionName = Table::GetMissionName(Nr);
  Desc = Table::GetMissionDesc(Nr);
}

template <class Table>
void MissionOnMapv2::ReadRewards() {
  RewardsNormalCoinss = Table::GetNormalCoinsReward(Difficulty, Nr);
  RewardsGoldCoins = Table::GetGoldCoinsReward(Difficulty, Nr);
}

std::string MissionOnMapv2::AtPlace(std::string text, std::string_view place) {
  for (size_t at = text.find(kPlace); at != std::string::npos; at = text.find(kPlace, at)) {
    text.replace(at, kPlace.size(), place);
  }
  return text;
}

void MissionOnMapv2::Init() {
  if (GameMode == GameModeEnum::Nope) GameMode = RandMissionMode(Nr);
  // Before this point only the boss's marker is Hard, as the others still have Nope. That makes
  // Init a one-time call: an ordinary marker that had settled on Hard would read the boss's
  // briefing the second time.
  if (Difficulty == GameDifficultyEnum::Hard) {
    ReadBriefing<BossMissionsData>();
  } else {
    ReadBriefing<MissionData>();
    SettleDifficulty();
  }
  // Chosen by mode, unlike the briefing, so an ordinary mission that rolled KillBoss is paid from
  // the boss table.
  if (GameMode == GameModeEnum::KillBoss) {
    ReadRewards<BossMissionsData>();
  } else {
    ReadRewards<MissionData>();
  }
  Dress();
}

// The first call uses up the tokens, so a marker can't be renamed by calling this again with
// another place.
void MissionOnMapv2::StandAt(std::string_view place) {
  MissionName = AtPlace(MissionName, place);
  Desc = AtPlace(Desc, place);
}

// Stored by row, so the missions that share the last row share one difficulty too.
void MissionOnMapv2::SettleDifficulty() {
  Difficulty = MissionData::GetMissionDiff(Nr);
  if (Difficulty != GameDifficultyEnum::Nope) return;
  Difficulty = RandGameDifficulty(Nr);
  MissionData::SetMissionDiff(Nr, Difficulty);
}

void MissionOnMapv2::Dress() {
  using enum GameDifficultyEnum;
  const bool isBoss = GameMode == GameModeEnum::KillBoss;
  MissionNo->text = fmt::format("{}{}", isBoss ? "Boss no." : "Mission no.", NrTxt);
  MissionNoBg->color = isBoss ? kBossLabel : kMissionLabel;
  PinRed->SetActive(isBoss);
  PinDarkOrange->SetActive(!isBoss && Difficulty == Hard);
  PinOrange->SetActive(!isBoss && Difficulty == Medium);
  PinYellow->SetActive(!isBoss && Difficulty == Easy);
}

float MissionOnMapv2::Clicked() {
  // Filled before it is shown, because the popup copies the orders when its typing starts.
  missionontroller->InitMissionPopup(*this);
  menucontroller->ShowMissionPopup();
  MissionData::StartMission(Nr, NrTxt, Difficulty, GameMode);
  return kTapLock;
}

}  // namespace game
