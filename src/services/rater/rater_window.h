#pragma once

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

  /// An amount of one currency, shown only if there is any.
  struct Badge {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Text> amount;
  };
  struct Panel {
    engine::Ref<engine::GameObject> object;
    Badge soft;
    Badge hard;
  };

  Panel windowRate;
  Panel windowFeedback;
  Panel windowRateReward;
  engine::Ref<engine::TextField> userFeedBack;
  /// The rate stage's controls in the plain and in the rewarded variant.
  engine::Ref<engine::GameObject> plainControls;
  engine::Ref<engine::GameObject> rewardedControls;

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
