/*
 * Demonstrates the standard rater with counters that can be changed by hand. The Add methods and
 * Reset change SessionInfo, which the getters passed in StandardRater::Init read back. The panel
 * is rebuilt on every Update and shows the counters next to the current answer for each trigger.
 * RaterWindow passes the player's choice to the rater and closes itself.
 */
#include "services/rater/rater_example.h"

#include <fmt/format.h>

#include "engine/widgets/text.h"
#include "platform/preferences.h"
#include "services/rater/session_info.h"

namespace Zanth::Rater::Example {
namespace {

std::string_view NameOf(RaterShowResult result) {
  static constexpr std::array<std::string_view, 10> kNames = {"Ok",
                                                              "AlreadyShown",
                                                              "InactiveTrigger",
                                                              "AlreadyRated",
                                                              "IsNotEnabled",
                                                              "ConditionsNotSatisfied",
                                                              "ConfigBeingDownloaded",
                                                              "WindowNotReady",
                                                              "SkippedTooManyTimes",
                                                              "NoConnection"};
  // The names are found by position, so they have to follow the order of RaterShowResult. A value
  // beyond the tenth makes at() throw.
  return kNames.at(size_t(result));
}

}  // namespace

void StandardRater::Init() {
  // The getters read SessionInfo when they are called, so later changes to the counters are seen
  // without another Init. The launch action uses the instance and its window untested, and so
  // depends on canLaunchWindowFunc having returned true.
  StandardRaterCore::Init(
      {.sessionGetter = [] { return SessionInfo::Session; },
       .gameCounterGetter = [] { return SessionInfo::GameCounter; },
       .gameBalanceGetter = [] { return SessionInfo::GameBalance; },
       .wonInARowGetter = [] { return SessionInfo::WonInARow; },
       .canLaunchWindowFunc =
           [] { return RaterExample::instance && RaterExample::instance->window; },
       .launchWindowAction = [] { RaterExample::instance->window->SetActive(true); }});
  // Accepts the two texts and discards them, so the example sends no analytics from here.
  SetAnalyticsAction([](const std::string&, const std::string&) {});
}

void RaterWindow::RateAction(int action) {
  const auto rater = StandardRater::Instance();
  switch (action) {
    case 2:
      rater->HighAction();
      break;
    case 1:
      rater->LowAction();
      break;
    case 0:
      rater->NoAction();
      break;
    default:
      // An unknown number reports nothing and leaves the window open.
      return;
  }
  Owner()->SetActive(false);
}

void RaterExample::Start() {
  // Set before Init, because the window functions passed there look up this field.
  instance = this;
  StandardRater::Instance()->Init();
}

void RaterExample::Update() {
  if (!panel) return;
  panel->text = fmt::format("{}", fmt::join(PanelLines(), "\n"));
}

void RaterExample::Reset() {
  SessionInfo::Session = SessionInfo::GameCounter = SessionInfo::GameBalance =
      SessionInfo::WonInARow = 0;
  // Deletes all stored preferences, not just those that belong to the rater.
  platform::Preferences::DeleteAll();
  platform::Preferences::Save();
}

void RaterExample::AddSession() { ++SessionInfo::Session; }

// Two wins and then a loss, starting from zero, give a gameCounter of 3, a gameBalance of 1 and a
// wonInARow of 0.
void RaterExample::AddGameWin() {
  ++SessionInfo::GameCounter;
  ++SessionInfo::GameBalance;
  ++SessionInfo::WonInARow;
}

void RaterExample::AddGameLose() {
  ++SessionInfo::GameCounter;
  // The balance has no lower limit: a loss at 0 makes it -1.
  --SessionInfo::GameBalance;
  SessionInfo::WonInARow = 0;
}

void RaterExample::TryTrigger(std::string_view trigger) {
  StandardRater::Instance()->Show(trigger);
}

std::vector<std::string> RaterExample::PanelLines() const {
  std::vector<std::string> lines = {
      "Reset",
      fmt::format("session: {}", SessionInfo::Session),
      "Add",
      fmt::format("gameCounter: {}", SessionInfo::GameCounter),
      "Add game win",
      "Add game lose",
      fmt::format("gameBalance: {}", SessionInfo::GameBalance),
      fmt::format("wonInARow: {}", SessionInfo::WonInARow),
  };
  // Adds two lines for each trigger, its name and its present result, so the panel shows why a
  // trigger would be refused.
  for (const std::string_view trigger : kTriggers) {
    lines.push_back(fmt::format("rater trigger: {}", trigger));
    lines.push_back(fmt::format("trigger {}: {}", trigger,
                                NameOf(StandardRater::GetDebugResultForTrigger(trigger))));
  }
  lines.push_back(StandardRater::Instance()->GetDebugString());
  return lines;
}

}  // namespace Zanth::Rater::Example
