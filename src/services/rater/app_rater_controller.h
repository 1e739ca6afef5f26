#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "services/params/parameter_manager.h"
#include "services/rater/condition.h"
#include "services/rater/rater_results.h"

namespace Zanth::Rater::Controller {

/// Decides whether the rating prompt may open. Its settings are the built-in "apprater_" parameters
/// until a downloaded document replaces them. Nothing here is stored.
class AppRaterController {
 public:
  using Values = ProjectPluginParameters::Parameters;
  using Test = std::function<bool()>;

  struct AnalyticsEvent {
    std::string category;
    std::string action;

    /// From "category|action"; none without the bar.
    static std::optional<AnalyticsEvent> Parse(std::string_view joined);
  };

  static constexpr std::string_view Tag = "[AppRaterController] ";
  static inline engine::Event<> RaterWillOpen;

  /// Applies the built-in values and, unless the player has rated, starts the run's one download.
  static void Init();
  static void LoadInitialValues();
  static bool ShouldTryDownloading();
  static void DownloadConfig();
  /// A document is taken whole or not at all; one that is refused brings back the built-in values.
  static void SetConfig(std::string_view document, std::string_view source);
  static void ConfigDownloadFailure(const std::string& error);
  /// Values that lack a required key disable the prompt.
  static void LoadValues(const Values& values);
  static std::string GetReviewUrl(const Values& values);
  static void LoadAnalyticsValues(const Values& values);

  /// Compares a bool or an int of the game with the target under `key`, which has to be of the same
  /// type. It replaces an earlier condition of that key.
  template <class Value>
  static void SetCondition(const std::string& key, std::function<Value()> gameValue,
                           ConditionOperator comparison);
  static void SetRaterLaunchAction(engine::Action launch);
  static void SetRaterHasRatedFunc(Test hasRated);
  static void SetRaterHasSkippedTooMuchTimes(Test hasSkipped);
  static void SetRaterWindowReadinessGetter(Test isReady);
  static void SetConfigUrlOverride(std::string url);

  static RaterShowResult CanShowRaterForTrigger(std::string_view trigger);
  /// Returns whether the prompt opened, which it does at most once in a run.
  static bool ShowAppRater(std::string_view trigger);
  static void LaunchRater();

  /// Nothing until the download has ended; then whether a document came, good or bad.
  static std::optional<bool> ConfigReceived();
  /// 0 for the plain window; any other pays the rewards.
  static int RaterWindowVariant();
  static const std::string& RaterFeedbackMail();
  static int RateRewardSoft();
  static int RateRewardHard();
  /// 0 or less for no limit.
  static int MaxSkipsToDisable();
  static const std::string& ReviewUrl();
  static void SetReviewUrl(std::string url);
  static std::optional<AnalyticsEvent> GetAnalyticsEventFor(RaterResult result);
  static std::string GetDebugString();
};

}  // namespace Zanth::Rater::Controller
