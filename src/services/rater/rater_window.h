#pragma once

#include <array>

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace engine {
class Text;
class TextField;
}  // namespace engine

namespace game {

/// The rating popup's three stages. The rewarded variant pays for a rating or for feedback.
class RaterWindow : public engine::Component {
 public:
  enum class Stage { Rate = 1, Feedback, Reward };

  using Object = engine::Ref<engine::GameObject>;
  using Label = engine::Ref<engine::Text>;

  /// Each stage has a badge with an amount for silver and one for gold, shown if it pays any.
  Object windowRate, softGO, hardGO;
  Label softReward, hardReward;
  Object windowFeedback, feedbackSoftGO, feedbackHardGO;
  Label feedbackSoftReward, feedbackHardReward;
  Object windowRateReward, rateSoftGO, rateHardGO;
  Label rateSoftReward, rateHardReward;

  engine::Ref<engine::TextField> userFeedBack;
  using Needs = engine::Needs<&RaterWindow::userFeedBack>;
  /// The rate stage's controls in the plain and in the rewarded variant.
  Object plainControls, rewardedControls;

  void OnEnable() override { ShowPopup(Stage::Rate); }

  void ShowPopup(Stage stage);
  void DeactiveAll();
  /// Opens the review page. The reward stage is up when the player is back.
  void Rate();
  void FeedBackAction() { ShowPopup(Stage::Feedback); }
  /// Does nothing until something has been typed.
  void SubmitFeedBack();
  void ShowRewardsPopup() { ShowPopup(Stage::Reward); }
  void TryClaim();
  /// Counts as putting it off, unless the player has rated or written.
  void CloseAction();

 private:
  struct StageParts {
    Object window, softBadge, hardBadge;
    Label softAmount, hardAmount;
  };
  /// In the order of Stage.
  std::array<StageParts, 3> Stages() const;

  bool isRateAction_ = false;
};

/// A high rating. The popup stays until the player is back from the review page.
class RateAppButton : public engine::Component, public IClickable {
 public:
  static inline engine::Action GoRate;

  float Clicked() override;
  void OnResume() override;
};

class LaterButton : public engine::Component, public IClickable {
 public:
  float Clicked() override;
};

/// A low rating, which earns a word of thanks.
class AppRaterThanksButton : public engine::Component, public IClickable {
 public:
  float Clicked() override;
};

}  // namespace game
