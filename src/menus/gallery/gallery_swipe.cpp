/*
 * Builds one row per picture and keeps one of them in focus. A tap on a row reaches Focus, which
 * shrinks the old thumbnail, enlarges the new one and passes the picture on.
 */
#include "menus/gallery/gallery_swipe.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "engine/widgets/sprite_renderer.h"
#include "menus/gallery/gallery_controller.h"
#include "menus/menu_controller.h"

namespace game {
namespace {

constexpr int kPickedPage = 3;

}  // namespace

void GallerySwipe::Init() {
  for (const engine::Sprite& picture : Texture) {
    const auto item = AddRow(GalleryItemTemplate)->Get<GalleryItem>();
    item->GallerySwipe = this;
    // Read before the push_back, so the first item gets 0 and the id indexes both Texture and
    // GalleryItems_.
    item->id = int(GalleryItems_.size());
    item->Thumbnail->sprite = picture;
    GalleryItems_.push_back(item->Owner());
  }
  Focus(0);
}

void GallerySwipe::Focus(int id) {
  // GalleryFocus_ still holds the old index here, so this must precede the assignment.
  engine::tween::ScaleTo(GalleryItems_.at(GalleryFocus_), kIdleScale, {.time = 1});
  GalleryFocus_ = id;
  engine::tween::ScaleTo(GalleryItems_.at(id), kFocusScale, {.time = 1});
  galleryController->Focus(Texture[id]);
}

void GalleryItem::Tapped() {
  ClickSound->Play();
  GallerySwipe->Focus(id);
  MenuController::SetTutorialPage(kPickedPage);
}

}  // namespace game
