/*
 * Keeps the player's answer to the rating prompt in the preferences and gives the rules the
 * getters that they decide by. Init loads the stored answer and wires the callbacks. The answer
 * methods then change the state, report to analytics and save, and a high rating also leaves a
 * mark for OnResume to use up.
 */
#include "services/rater/standard_rater_base.h"

#include <utility>

#include "platform/preferences.h"
#include "platform/system.h"

namespace Zanth::Rater::Standard {

using platform::Preferences;

void StandardRaterCore::Init(const Wiring& wiring) {
  rated_ = Preferences::GetInt(PrefsKey) == 1;
  skips_ = Preferences::GetInt(SkippedTimesPrefsKey);

  // The callbacks hold a Ref instead of a bare pointer and test it first, so a rater that is gone
  // reads as neither rated nor skipped too often.
  const engine::Ref self(this);
  Rules::SetRaterHasRatedFunc([self] { return self && self->HasRatedAlready(); });
  Rules::SetRaterHasSkippedTooMuchTimes([self] { return self && self->HasSkippedTooMuchTimes(); });
  Rules::Init();

  constexpr auto kAtLeast = Controller::ConditionOperator::GEqualThan;
  Rules::SetCondition("apprater_cond_gamesession", wiring.sessionGetter, kAtLeast);
  Rules::SetCondition("apprater_cond_game_counter", wiring.gameCounterGetter, kAtLeast);
  Rules::SetCondition("apprater_cond_minimum_game_balance", wiring.gameBalanceGetter, kAtLeast);
  Rules::SetCondition("apprater_cond_minimum_win_in_row", wiring.wonInARowGetter, kAtLeast);
  Rules::SetRaterWindowReadinessGetter(wiring.canLaunchWindowFunc);
  Rules::SetRaterLaunchAction(wiring.launchWindowAction);
}

void StandardRaterCore::NoAction() {
  ReportToAnalytics(RaterResult::Later);
  // A limit of 0 or less turns the counting off, though the answer has still been reported.
  if (MaxSkips() <= 0) return;
  // With a limit of 3 the count goes 0, 1, 2, and the third skip stores -1, the value that
  // HasSkippedTooMuchTimes looks for. Comparing with >= also covers a limit that has dropped below
  // the stored count.
  const bool isLastSkip = skips_ >= MaxSkips() - 1;
  skips_ = isLastSkip ? DisabledBySkipsValue : skips_ + 1;
  Save();
}

void StandardRaterCore::LowAction() {
  rated_ = true;
  ReportToAnalytics(RaterResult::Low);
  Save();
}

void StandardRaterCore::HighAction() {
  rated_ = ratedHighAndMinimized_ = true;
  ReportToAnalytics(RaterResult::High);
  platform::System::OpenAddress(ReviewUrl());
  Save();
}

void StandardRaterCore::OnResume() {
  // The mark is cleared as it is read, so one high rating gives one report however often the app
  // resumes.
  if (std::exchange(ratedHighAndMinimized_, false)) {
    ReportToAnalytics(RaterResult::CameBackAfterHigh);
  }
}

std::string StandardRaterCore::GetDebugString() const {
  const std::string report = Rules::GetDebugString() + "\nSkips to disable: ";
  if (HasSkippedTooMuchTimes()) return report + fmt::format("Disabled ({})", MaxSkips());
  return report + (MaxSkips() > 0 ? fmt::format("{}/{}", skips_, MaxSkips()) : "Not used");
}

void StandardRaterCore::Save() const {
  Preferences::SetInt(PrefsKey, rated_);
  Preferences::SetInt(SkippedTimesPrefsKey, skips_);
  Preferences::Save();
}

void StandardRaterCore::ReportToAnalytics(RaterResult result) const {
  const auto event = Rules::GetAnalyticsEventFor(result);
  if (analyticsAction_ && event) analyticsAction_(event->category, event->action);
}

}  // namespace Zanth::Rater::Standard
