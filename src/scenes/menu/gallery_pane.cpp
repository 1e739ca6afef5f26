/*
 * Builds the gallery as an open album, with a scrolling list of thumbnails on the cover and a
 * large print of one plate on the page. The list's swipe component is the state that both sides
 * share: its focus decides which thumbnail is gilded and which title, caption and number the page
 * shows. The thumbnails are therefore built before the print. The texts come from the plate table,
 * while the print's picture is handed to the gallery controller as an empty place to fill.
 */
#include <fmt/format.h>

#include "menus/gallery/gallery_controller.h"
#include "menus/gallery/gallery_swipe.h"
#include "scenes/menu/album.h"
#include "scenes/menu/panes.h"
#include "scenes/menu/scroll_mark.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Ref;
using kit::Vec2;

constexpr ListShape kShape = GallerySwipe::kShape;
constexpr Vec2 kThumbnailSize{448, 280};
constexpr float kAspect = kThumbnailSize.x / kThumbnailSize.y;
constexpr float kTallestPrint = 456;

struct Plate {
  const char* picture;
  const char* title;
  const char* caption;
};

// The swipe's textures are filled in this order and the texts are looked up by the same index, so
// moving a row moves picture and words together.
constexpr std::array<Plate, 9> kPlates = {{
    {"gallery/last_train", "The last train", "Oskel Halt. They heard the whistle too."},
    {"gallery/rear_guard", "Rear guard", "Harrow Cut. One man, and the whole tunnel."},
    {"gallery/furnace", "Out of the furnace", "Tarnmoor. The fire only made it angry."},
    {"gallery/rush_hour", "Rush hour", "Corbask. Not one of them has a ticket."},
    {"gallery/hired_guns", "Hired guns", "Port Sarn. Paid in advance."},
    {"gallery/white_silence", "White silence", "Ildenwood. Old Morrow lets them come close."},
    {"gallery/crossing", "Room for no more", "Velm Gorge. Stand clear of the doors."},
    {"gallery/experiment", "The experiment", "Camp Drossel. It was called a success."},
    {"gallery/mirewick", "End of the line", "Mirewick. Nobody here stays buried."},
}};

Object MakeThumbnail() {
  // Leaves a border of 18 on each side of the picture: 484 by 316 around 448 by 280.
  const Vec2 size = kThumbnailSize + 36.f;
  const Object root = kit::Tappable(kit::Canvas("Thumbnail"), size);
  root->SetLocalScale(GallerySwipe::kIdleScale);
  kit::Card(root, {.size = size});
  const auto item = root->Add<GalleryItem>();
  item->Thumbnail = kit::Stretched(root, {.size = kThumbnailSize});
  item->ClickSound = AddSound(root, "paper");

  // Made at half size and doubled by its scale, so it still covers the whole card.
  const Object gilt = kit::Highlight(root, {.size = size / 2.f});
  gilt->SetLocalScale({2, 2, 1});
  // Neither the item's swipe nor its id is set here. Whoever makes a thumbnail from this template
  // has to fill in both before the callback first runs.
  kit::EveryFrame(root, [=] { gilt->SetActive(item->GallerySwipe->GalleryFocus() == item->id); });
  return root;
}

Ref<GallerySwipe> AddThumbnails(Object cover, float width) {
  constexpr float kHeight = 616;
  const float scale = Widening(0.84f, 1.15f);
  const Object frame = kit::ListFrame(cover, {}, {width, kHeight});
  // Puts the point that lies 0.6 of a spacing above the first item's place on the frame's upper
  // edge. The offset is in the list's own units, hence the scale.
  const float top = kHeight / 2 - (kShape.top.y + kShape.spacing * 0.6f) * scale;
  const Object list = kit::Group(frame, "Thumbnails", {-4, top});
  list->SetLocalScale({Vec2(scale), 1});
  // The frame cuts this down to what is seen.
  kit::CatchTaps(list, kit::ScreenSize());

  const auto swipe = list->Add<GallerySwipe>();
  swipe->GalleryItemTemplate = MakeThumbnail;
  for (const Plate& plate : kPlates) swipe->Texture.emplace_back(plate.picture);
  AddScrollMark(cover, {width / 2 - 4, 0}, kHeight - 60, swipe, kit::kGold);
  return swipe;
}

Ref<engine::SpriteRenderer> AddPrint(Object page, float width, Ref<GallerySwipe> swipe) {
  // The print fills the page's width until it gets too tall. A width of 700 gives 680 / 1.6 = 425,
  // so 680 by 425; from about 750 on the height stays at 456.
  const float height = std::min(kTallestPrint, (width - 20) / kAspect);
  const Vec2 size(height * kAspect, height);
  const Object print = kit::Surface(page, "kit/photograph", {.at = {0, -20}, .size = size + 22.f});
  const auto picture = kit::Stretched(print, {.size = size});
  // One strip of tape on each upper corner, tilted in opposite directions.
  for (const float side : {-1.f, 1.f}) {
    kit::Picture(print, {.at = Vec2(side, 1) * (size / 2.f - 6.f),
                         .size = Vec2(84),
                         .sprite = "kit/tape",
                         .tilt = side * -40});
  }

  const auto title = kit::Title(page, {.at = {0, 244}, .width = width});
  const auto number = kit::Typed(
      page, {.at = {width / 2, 268}, .align = kit::Align::Right, .color = kit::kFadedInk});
  const auto caption = kit::Typed(page, {.at = {0, -56 - height / 2}, .width = width});
  kit::EveryFrame(page, [=] {
    const int focus = swipe->GalleryFocus();
    // The at() throws if the focus is outside the table, so it has to stay within 0 to 8.
    title->text = kPlates.at(focus).title;
    caption->text = kPlates.at(focus).caption;
    number->text = fmt::format("Plate {} of {}", focus + 1, kPlates.size());
  });
  return picture;
}

}  // namespace

void AddGallery(const MenuStage& stage) {
  const Object pane = stage.menu->GalleryController = kit::Group(stage.root, "Gallery");
  const auto gallery = pane->Add<GalleryController>();
  gallery->ShowHideSound = AddSound(pane, "book");
  gallery->Fade = AddCover(pane);

  const Album album = AddAlbum(pane, GalleryController::kLeftSlide, GalleryController::kRightSlide);
  gallery->LeftBook = album.leftBook;
  gallery->RightBook = album.rightBook;
  const auto swipe = AddThumbnails(album.cover, album.coverWidth + 20);
  swipe->galleryController = gallery;
  gallery->SpritePlaceHolder = AddPrint(album.page, album.pageWidth, swipe);
  // The start screen's gallery button must already exist when this runs.
  stage.start.gallery.button->Add<GalleryButton>()->menuController = stage.menu;
}

}  // namespace game::scenes
