#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace game {

class MenuController;
class MissionOnMapv2;
class MissionPopup;

/// The campaign map. It marks the first missions that have not been won and, when he is due, the
/// boss. No two markers share a spot, and each keeps its spot from one visit to the next.
class MissionController : public engine::Component {
 public:
  engine::Ref<MenuController> menucontroller;
  engine::Ref<MissionPopup> missionpopup;
  using Needs = engine::Needs<&MissionController::missionpopup>;
  /// There must be more spots than markers. One that a marker has taken is cleared.
  std::vector<engine::Ref<engine::GameObject>> PlaceHoldersForMissions;
  /// The name of the place at each spot, which the marker standing there gives its briefing.
  std::vector<std::string> PlaceNames;
  engine::Template MissionOnMapv2Template;

  void OnCreate() override { InitMissions(); }
  void InitMissions();
  /// Puts the marker on a random free spot and remembers it.
  void SetPlaceHolderForMission(MissionOnMapv2& mision);
  void InitMissionPopup(const MissionOnMapv2& misssion);

 private:
  engine::Ref<MissionOnMapv2> AddMarker(int row, int number);
  void AddBossMarker();
  void AddMissionMarkers();
  bool TakeRememberedSpot(MissionOnMapv2& marker);
  void TakeSpot(MissionOnMapv2& marker, int spot);

  std::vector<engine::Ref<MissionOnMapv2>> missionOnMapv2_;
  engine::Ref<MissionOnMapv2> BossOnMap_;
};

}  // namespace game
