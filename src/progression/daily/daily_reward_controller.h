#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "menus/pane.h"
#include "mission/input/clickable.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class MenuController;

/// The login streak, whose step multiplies what the first mission of each day earns, and the pane
/// that shows it. The pane itself pays nothing.
class DailyRewardController : public engine::Component, public IPane {
 public:
  static constexpr BookSlide kSlide{BookSlide::Side::None, {0, 0}, {0, -845}};

  /// One for each step.
  std::vector<engine::Ref<engine::SpriteRenderer>> Stars;
  engine::Ref<engine::GameObject> Book;
  engine::Ref<engine::GameObject> Fade;
  /// Shown along with the pane in the tutorial, if there is one.
  engine::Ref<engine::GameObject> Fadetutorial;
  engine::Ref<engine::AudioSource> ShowHideAudio;
  using Needs = engine::Needs<&DailyRewardController::Fade, &DailyRewardController::ShowHideAudio>;

  /// The step as it was last stored, from 0 to 4.
  static int RewardNo();
  static void SetRewardNo(int step);
  /// Brings the streak up to today and returns its step.
  static int GetRewardNo();

  static bool CanGetDailyReward();
  /// Marks today's reward as taken.
  static void GetReward();

  float Show() override;
  float Hide() override;
  void FadeOff() { Fade->SetActive(false); }

  void StartPulse();
  /// The star finishes the pulse that it has begun.
  void StopPulse() { CanPulse_ = false; }

 private:
  void PulseIn();
  void PulseOut();

  engine::Ref<engine::GameObject> StarToPulse_;
  bool CanPulse_ = false;
};

class CloseRewardPaneButton : public engine::Component, public IClickable {
 public:
  engine::Ref<MenuController> menucontroller;
  using Needs = engine::Needs<&CloseRewardPaneButton::menucontroller>;

  float Clicked() override;
};

}  // namespace game
