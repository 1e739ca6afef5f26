/*
 * Declares the thumbnail list and its rows. Each row holds its index and a way back to the list,
 * so that a tap can move the focus; dragging and snapping come from KineticList.
 */
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "menus/kinetic_list.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GalleryController;

/// The gallery's list of thumbnails.
class GallerySwipe : public KineticList {
 public:
  // At rest on the first row, the three slots lie at heights 180, 20 and -140. The tap limits stay
  // at 0, so the list's own tap rule never fires and FocusRow times the touch instead.
  static constexpr ListShape kShape{
      .top = {0, 180, -1}, .spacing = 160, .shown = 3, .snapStep = 0.05f};
  static constexpr engine::Vec3 kIdleScale{0.4f, 0.4f, 1};
  static constexpr engine::Vec3 kFocusScale{0.45f, 0.45f, 1};

  engine::Ref<GalleryController> galleryController;
  using Needs = engine::Needs<&GallerySwipe::galleryController>;
  engine::Template GalleryItemTemplate;
  /// At least one.
  std::vector<engine::Sprite> Texture;

  GallerySwipe() : KineticList(kShape) {}

  int GalleryFocus() const { return GalleryFocus_; }

  void OnCreate() override { Init(); }
  void Focus(int id);

 private:
  void Init();

  std::vector<engine::Ref<engine::GameObject>> GalleryItems_;
  // Indexes Texture as well as GalleryItems_.
  int GalleryFocus_ = 0;
};

class GalleryItem : public FocusRow {
 public:
  engine::Ref<game::GallerySwipe> GallerySwipe;
  /// Its place among the pictures.
  int id = 0;
  engine::Ref<engine::SpriteRenderer> Thumbnail;
  engine::Ref<engine::AudioSource> ClickSound;
  using Needs = engine::Needs<&GalleryItem::ClickSound>;

 private:
  void Tapped() override;
};

}  // namespace game
