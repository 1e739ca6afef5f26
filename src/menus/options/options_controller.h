/*
 * Slides the options pane in and out with a sound. Show and Hide return the slide's length, which
 * the menu controller waits out before it finishes the switch.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "menus/pane.h"

namespace game {

/// The options pane. Its own object is what slides.
class OptionsController : public engine::Component, public IPane {
 public:
  static constexpr BookSlide kSlide{
      BookSlide::Side::Left, {-330, 0}, {-550, 0}, 0.5f, engine::Ease::OutCubic};

  engine::Ref<engine::AudioSource> ShowHideSound;
  using Needs = engine::Needs<&OptionsController::ShowHideSound>;

  // Puts the pane in its closed place, wherever the scene had it.
  void Start() override { Hide(); }

  float Show() override {
    ShowHideSound->Play();
    kSlide.Open(Owner());
    return kSlide.seconds;
  }

  float Hide() override {
    ShowHideSound->Play();
    kSlide.Close(Owner());
    return kSlide.seconds;
  }
};

}  // namespace game
