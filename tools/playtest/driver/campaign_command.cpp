/*
 * Plays the campaign from the menu until the wanted number of missions is won or five in a row are
 * lost, and answers with a report on each. A Campaigner takes its missions through the same round:
 * shop, pick a marker, kit out, fight, return to the menu. The fight sets the count of losses in a
 * row, which then picks the next marker, goes into the next kit-out and ends the campaign at its
 * limit.
 */
#include "engine/scene/scene.h"
#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "menus/menu_controller.h"
#include "mission/game_controller.h"
#include "mission/result/gameplay_mission_status.h"
#include "progression/map/mission_on_map.h"
#include "tools/playtest/driver/command.h"
#include "tools/playtest/driver/fighter.h"
#include "tools/playtest/driver/menu_hand.h"
#include "tools/playtest/driver/pupil.h"
#include "tools/playtest/driver/shopping.h"
#include "tools/playtest/driver/sight.h"
#include "tools/playtest/driver/start_up.h"

namespace playtest {
namespace {

using game::GameController;
using game::Global;
using game::GunData;
using Marker = engine::Ref<game::MissionOnMapv2>;

constexpr int kLossesToGiveUp = 5;
constexpr double kLongestFight = 600;
constexpr double kPatience = 10;

bool IsBoss(Marker marker) { return marker->GameMode == game::GameModeEnum::KillBoss; }

/// A boss who has been beaten before, or a mission beyond the story's last.
bool IsRepeat(Marker marker) {
  // With BossKilled at 2, a boss marker of Nr 2 is a repeat and one of Nr 3 is not.
  return IsBoss(marker) ? Global::BossKilled() >= marker->Nr : marker->NrTxt != marker->Nr;
}

/// Plays from the menu's start screen, and returns to it after each mission.
class Campaigner {
 public:
  Campaigner(Session& session, bool isFrugal)
      : session_(session), hand_(session), shopping_(hand_, isFrugal), isFrugal_(isFrugal) {}

  Answer Play(int wins) {
    Answer missions = Answer::array();
    ReachMenu(session_);
    if (game::MenuController::IsTutorial) PlayTutorial(session_);
    hand_.Settle();
    while (wins > 0 && lossesInARow_ < kLossesToGiveUp) {
      missions.push_back(PlayMission());
      // Only a win leaves the count at zero, so a lost mission is reported without using up a win.
      if (lossesInARow_ == 0) --wins;
    }
    return missions;
  }

 private:
  Answer PlayMission() {
    // Asked before the visit, since buying there can change the answer.
    const bool couldBuy = IsFirepowerWithinReach();
    const int bought = shopping_.VisitWeapons();
    Answer report = OpenLoadout();
    shopping_.KitOut(lossesInARow_);
    const int gun = GunData::GetPrimaryWeapon();
    if (!session_.Until([] { return game::MenuController::CanPlayMission; }, kPatience))
      throw std::runtime_error("the loadout never became ready");
    hand_.Tap("PlayMission");

    report.update(Fight());
    // With an empty gun and ammo at 100, a balance of 90 is stranded and one of 100 is not.
    const bool isStranded =
        GunData::GetGunAmmo(gun) == 0 && Global::SoftBalance() < GunData::GetGunAmmmoCost(gun);
    LeaveResult();
    report.update(Answer{{"level", Global::Lvl()},
                         {"silver", Global::SoftBalance()},
                         {"gold", Global::HardBalance()},
                         {"health", Global::HealthLeft()},
                         {"gun", gun},
                         {"upgrades", GunData::GetGunUpgradeLv(gun)},
                         {"couldBuy", couldBuy},
                         {"bought", bought},
                         {"stranded", isStranded}});
    return report;
  }

  /// The boss first, then the story in its order. After a loss it tries the next marker.
  Marker ChooseMarker() const {
    std::vector<Marker> markers;
    for (const auto& object : ObjectsOfClass("MissionOnMapv2"))
      markers.push_back(object->Get<game::MissionOnMapv2>());
    // Repeats go only while something new remains, so a map of nothing but repeats can still be
    // played.
    if (!std::ranges::all_of(markers, IsRepeat)) std::erase_if(markers, IsRepeat);
    if (markers.empty()) throw std::runtime_error("the map has no missions");
    // With three markers, losses of 0 to 4 pick 0, 1, 2, 0 and 1. The check above keeps the
    // divisor from being zero.
    return markers[lossesInARow_ % markers.size()];
  }

  Answer OpenLoadout() {
    hand_.Tap("ButtonPlay");
    hand_.Settle();
    const Marker marker = ChooseMarker();
    hand_.Tap(marker->Owner());
    hand_.Settle();
    hand_.TapText("Play");
    hand_.Settle();
    return {{"number", marker->NrTxt}, {"boss", IsBoss(marker)}};
  }

  /// Times the fight itself, and the wait from its end until the result screen may be left.
  Answer Fight() {
    // The game counter is the seed, so the aim's wandering changes with it and is the same for the
    // same count.
    Fighter fighter(session_, {.paysToCool = !isFrugal_}, Global::TotalGameCounter());
    const double end = session_.Elapsed() + kLongestFight;
    double seconds = 0;
    double resultSeconds = 0;
    while (Fighter::OutcomeSoFar() == Outcome::Running) {
      const double before = session_.Elapsed();
      if (before > end) throw std::runtime_error("the mission never ended");
      fighter.Step();
      const auto mission = GameController::instance;
      // One step can span several frames, so its whole length is added, to the side that the state
      // after it calls for. Time without a mission, or paused or stopped before the result
      // appears, counts for neither.
      if (!mission) continue;
      if (engine::Find<game::GameplayMissionStatus>()) {
        resultSeconds += session_.Elapsed() - before;
      } else if (!GameController::isPause && !mission->HasStopped()) {
        seconds += session_.Elapsed() - before;
      }
    }
    // Read before LetGo, which runs one more frame.
    const Outcome outcome = Fighter::OutcomeSoFar();
    fighter.LetGo();
    lossesInARow_ = outcome == Outcome::Won ? 0 : lossesInARow_ + 1;
    return {{"result", NameOf(outcome)}, {"seconds", seconds}, {"resultSeconds", resultSeconds}};
  }

  void LeaveResult() {
    hand_.Tap("NavToMenu");
    hand_.DismissPopup();
    ReachMenu(session_);
    hand_.Settle();
  }

  Session& session_;
  MenuHand hand_;
  Shopping shopping_;
  bool isFrugal_;
  int lossesInARow_ = 0;
};

Answer Campaign(Session& session, const Words& words) {
  const int wins = words.Integer(0);
  // The second word may be left out, but anything except frugal throws.
  const bool isFrugal = words.Has(1) && words.OneOf<bool>(1, {{"frugal", true}});
  return {{"missions", Campaigner(session, isFrugal).Play(wins)}};
}

}  // namespace

void AddCampaignCommand(Commands& commands) { commands["campaign"] = Campaign; }

}  // namespace playtest
