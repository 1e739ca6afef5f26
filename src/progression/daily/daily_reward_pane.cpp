/*
 * Shows and hides the login streak pane. Show brings the streak up to today before it colours the
 * stars, then sets today's star pulsing and slides the book in. The pulse is a loop of tween
 * callbacks, from PulseIn to PulseOut to StartPulse and round again, and it runs until Hide clears
 * CanPulse_.
 */
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "engine/widgets/sprite_renderer.h"
#include "menus/menu_controller.h"
#include "progression/daily/daily_reward_controller.h"

namespace game {
namespace {

constexpr engine::Color kPast{0.5f, 0.5f, 0.5f};
constexpr engine::Color kToday{0.8f, 0.61f, 0.01f};
constexpr engine::Color kToCome{0.45f, 0.02f, 0.01f};
constexpr float kPulseScale = 1.2f;
constexpr float kHalfPulse = 0.5f;
constexpr int kOpenWeaponsPage = 1;

}  // namespace

float DailyRewardController::Show() {
  if (MenuController::IsTutorial && Fadetutorial) Fadetutorial->SetActive(true);
  const int step = GetRewardNo();
  for (int i = 0; i < std::ssize(Stars); ++i) {
    // At step 2, stars 0 and 1 are past, star 2 is today's and the rest are still to come.
    Stars[i]->color = i < step ? kPast : i == step ? kToday : kToCome;
  }
  // The lookup is checked and throws when there are fewer stars than the step needs.
  StarToPulse_ = Stars.at(step)->Owner();
  CanPulse_ = true;
  PulseIn();

  ShowHideAudio->Play();
  Fade->SetActive(true);
  kSlide.Open(Book);
  return kSlide.seconds;
}

float DailyRewardController::Hide() {
  kSlide.Close(Book);
  ShowHideAudio->Play();
  StopPulse();
  FadeOff();
  MenuController::OfferRating();
  return kSlide.seconds;
}

void DailyRewardController::StartPulse() {
  // The flag is read only here, between two cycles, when PulseOut has already brought the star
  // back to scale 1.
  if (CanPulse_) PulseIn();
}

void DailyRewardController::PulseIn() {
  engine::tween::ScaleTo(StarToPulse_, engine::Vec3(kPulseScale),
                         {.time = kHalfPulse,
                          .ease = engine::Ease::InCubic,
                          .onComplete = WhileAlive(&DailyRewardController::PulseOut)});
}

void DailyRewardController::PulseOut() {
  engine::tween::ScaleTo(StarToPulse_, engine::Vec3(1),
                         {.time = kHalfPulse,
                          .ease = engine::Ease::OutCubic,
                          .onComplete = WhileAlive(&DailyRewardController::StartPulse)});
}

float CloseRewardPaneButton::Clicked() {
  MenuController::TurnTutorialTo(kOpenWeaponsPage);
  menucontroller->HideCurrent();
  return 0;
}

}  // namespace game
