/*
 * Moves both halves of the gallery book together with the fade and one shared sound, and puts the
 * picture that the thumbnail list picks into the large sprite.
 */
#include "menus/gallery/gallery_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/widgets/sprite_renderer.h"
#include "menus/menu_controller.h"

namespace game {

float GalleryController::Show() {
  kLeftSlide.Open(LeftBook);
  kRightSlide.Open(RightBook);
  Fade->SetActive(true);
  ShowHideSound->Play();
  return BookSlide::kSeconds;
}

float GalleryController::Hide() {
  kLeftSlide.Close(LeftBook);
  kRightSlide.Close(RightBook);
  Fade->SetActive(false);
  ShowHideSound->Play();
  return BookSlide::kSeconds;
}

void GalleryController::Focus(const engine::Sprite& picture) {
  // Only the picture changes here; GallerySwipe keeps the index and enlarges the thumbnail.
  SpritePlaceHolder->sprite = picture;
}

float GalleryButton::Clicked() {
  menuController->ShowGalleryPane();
  return 0;
}

}  // namespace game
