#pragma once

#include <string>

#include "services/rater/standard_rater_base.h"

namespace game {

/// Ties the rating prompt to this game's counters and to the menu's popup.
class StandartAppRaterNew : public Zanth::Rater::Standard::StandardRaterBase<StandartAppRaterNew> {
 public:
  static constexpr const char* kAfterMission = "show_apprater_1";

  /// Where whoever opened the prompt leaves what it was about to do.
  static inline engine::Event<> OnCloseApprater;

  /// Fires OnCloseApprater and empties it.
  static void ResumeInterruptedFlow();

  void Init() override;

  static int GetKind() { return RaterWindowVariant(); }
  static int GetSoft() { return RateRewardSoft(); }
  static int GetHard() { return RateRewardHard(); }
  static const std::string& GetMail() { return RaterFeedbackMail(); }

  /// Only the menu has the popup.
  static bool CanShowRaterWindow();
  static void ShowRaterWindow();
  /// The game sends no analytics.
  static void ReportToAnalytics(const std::string& /*category*/, const std::string& /*action*/) {}
};

}  // namespace game
