#pragma once

#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "foundation/enums.h"
#include "mission/input/clickable.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class MenuController;
class MissionController;

/// A mission's marker. Its mode is rolled at every visit to the map, its difficulty only once.
class MissionOnMapv2 : public engine::Component, public IClickable {
 public:
  /// All hidden in the template.
  engine::Ref<engine::GameObject> PinYellow, PinOrange, PinDarkOrange, PinRed;
  engine::Ref<engine::Text> MissionNo;
  engine::Ref<engine::SpriteRenderer> MissionNoBg;

  engine::Ref<MissionController> missionontroller;
  engine::Ref<MenuController> menucontroller;
  using Needs = engine::Needs<&MissionOnMapv2::MissionNo, &MissionOnMapv2::MissionNoBg,
                              &MissionOnMapv2::missionontroller, &MissionOnMapv2::menucontroller>;
  /// The row in the tables, which later missions repeat, and the number that the player sees,
  /// under which the mission's win and its spot are stored.
  int Nr = 0;
  int NrTxt = 0;
  /// Only the boss's marker has these two before Init.
  GameModeEnum GameMode = GameModeEnum::Nope;
  GameDifficultyEnum Difficulty = GameDifficultyEnum::Nope;

  /// As the tables have them until the marker stands at its place, and then naming it.
  std::string MissionName;
  std::string Desc;
  int RewardsNormalCoinss = 0;
  int RewardsGoldCoins = 0;

  static GameModeEnum RandMissionMode(int row);
  static GameDifficultyEnum RandGameDifficulty(int row);

  /// The spots are drawn at random, so the tables name the place that a mission is at as this.
  static constexpr std::string_view kPlace = "{place}";
  /// `text` with `place` for each kPlace in it.
  static std::string AtPlace(std::string text, std::string_view place);

  void Init();
  /// Names the place in the title and the briefing.
  void StandAt(std::string_view place);
  float Clicked() override;

 private:
  template <class Table>
  void ReadBriefing();
  template <class Table>
  void ReadRewards();
  void SettleDifficulty();
  void Dress();
};

}  // namespace game
