/*
 * Declares the gallery as a pane that the menu can show and hide, and the button that asks for it.
 * A pick travels from the thumbnail list to Focus, which changes the right-hand picture.
 */
#pragma once

#include "engine/assets/sprite.h"
#include "menus/pane.h"
#include "mission/input/clickable.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class MenuController;

/// The gallery's pane: thumbnails on the left, and the chosen picture on the right.
class GalleryController : public engine::Component, public IPane {
 public:
  // The left half's two positions are 300 units apart and the right half's 770, yet Show and Hide
  // report one duration for both.
  static constexpr BookSlide kLeftSlide{BookSlide::Side::Left, {-240, 0}, {-540, 0}};
  static constexpr BookSlide kRightSlide{BookSlide::Side::Right, {0, 0}, {770, 0}};

  engine::Ref<engine::GameObject> LeftBook;
  engine::Ref<engine::GameObject> RightBook;
  engine::Ref<engine::GameObject> Fade;
  engine::Ref<engine::AudioSource> ShowHideSound;
  engine::Ref<engine::SpriteRenderer> SpritePlaceHolder;
  using Needs = engine::Needs<&GalleryController::Fade, &GalleryController::ShowHideSound,
                              &GalleryController::SpritePlaceHolder>;

  float Show() override;
  float Hide() override;
  void Focus(const engine::Sprite& picture);
};

// Goes through the menu controller instead of calling the pane's Show itself.
class GalleryButton : public engine::Component, public IClickable {
 public:
  engine::Ref<MenuController> menuController;
  using Needs = engine::Needs<&GalleryButton::menuController>;

  float Clicked() override;
};

}  // namespace game
