#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/scene.h"
#include "services/common/kept_singleton.h"
#include "services/rater/app_rater_controller.h"

namespace Zanth::Rater::Standard {

/// The rating prompt as an app sees it: it says whether the prompt is due, opens it, and remembers
/// the player's answer from run to run.
class StandardRaterCore : public engine::Component {
 public:
  using Rules = Controller::AppRaterController;
  using AnalyticsAction =
      std::function<void(const std::string& category, const std::string& action)>;

  static constexpr const char* PrefsKey = "Rater";
  static constexpr const char* SkippedTimesPrefsKey = "RaterSkips";
  static constexpr int DisabledBySkipsValue = -1;

  virtual void Init() = 0;

  bool CanShow(std::string_view trigger) const {
    return GetDebugResultForTrigger(trigger) == RaterShowResult::Ok;
  }
  /// Returns whether the prompt opened.
  bool Show(std::string_view trigger) { return Rules::ShowAppRater(trigger); }

  /// The player's three answers: later, a low rating, and a high one, which opens the review page.
  void NoAction();
  void LowAction();
  void HighAction();

  bool HasRatedAlready() const { return rated_; }
  bool HasSkippedTooMuchTimes() const { return skips_ == DisabledBySkipsValue; }

  static int MaxSkips() { return Rules::MaxSkipsToDisable(); }
  static const std::string& ReviewUrl() { return Rules::ReviewUrl(); }
  static int RaterWindowVariant() { return Rules::RaterWindowVariant(); }
  static const std::string& RaterFeedbackMail() { return Rules::RaterFeedbackMail(); }
  static int RateRewardSoft() { return Rules::RateRewardSoft(); }
  static int RateRewardHard() { return Rules::RateRewardHard(); }

  void SetAnalyticsAction(AnalyticsAction action) { analyticsAction_ = std::move(action); }
  static void SetConfigUrlOverride(std::string url) { Rules::SetConfigUrlOverride(std::move(url)); }
  void SetParent(engine::Ref<engine::GameObject> parent) { Owner()->SetParent(parent); }

  static RaterShowResult GetDebugResultForTrigger(std::string_view trigger) {
    return Rules::CanShowRaterForTrigger(trigger);
  }
  std::string GetDebugString() const;
  static std::string_view GetTag() { return "[StandardRater] "; }

  void OnResume() override;

 protected:
  /// What the app supplies. Each counter has to reach its configured target.
  struct Wiring {
    std::function<int()> sessionGetter;
    std::function<int()> gameCounterGetter;
    std::function<int()> gameBalanceGetter;
    std::function<int()> wonInARowGetter;
    std::function<bool()> canLaunchWindowFunc;
    engine::Action launchWindowAction;
  };
  void Init(const Wiring& wiring);

 private:
  void Save() const;
  void ReportToAnalytics(RaterResult result) const;

  bool rated_ = false;
  int skips_ = 0;
  bool ratedHighAndMinimized_ = false;
  AnalyticsAction analyticsAction_;
};

/// The base of an app's own rater class T. Its instance is never empty, and opens nothing until it
/// has been initialised.
template <class T>
class StandardRaterBase : public KeptSingleton<T, StandardRaterCore> {
 public:
  void OnCreate() override { this->Owner()->name = "StandardRater"; }

 private:
  /// Unlike the other singletons, a rater that was destroyed is made again.
  void OnDestroyInternal() override {}
};

}  // namespace Zanth::Rater::Standard
