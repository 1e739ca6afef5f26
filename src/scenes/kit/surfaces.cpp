/*
 * Builds the kit's surfaces, each a stretched picture with room for its shadow. They go through
 * Surface, which takes the size without the shadow and returns the object that contents hang from.
 * Page, Cover, Panel and TopBar then add a collider of that bare size to catch taps, and the small
 * surfaces leave it out.
 */
#include "scenes/kit/surfaces.h"

#include "engine/widgets/clip_rect.h"
#include "scenes/kit/measures.h"
#include "scenes/kit/pictures.h"

namespace game::kit {
namespace {

constexpr float kCoverRim = 21;
constexpr float kRingPitch = 68;

// `outward` points at the bound edge and `along` runs beside it, so one loop serves all three
// sides.
void AddRings(Object book, Vec2 size, Binding side) {
  const bool onTop = side == Binding::Top;
  const Vec2 outward = onTop ? Vec2(0, 1) : Vec2(side == Binding::Left ? -1 : 1, 0);
  const Vec2 along = onTop ? Vec2(1, 0) : Vec2(0, 1);
  // Leaves 80 of the side's length out of the count: a side of 600 gives 520 / 68, cut to 7 rings,
  // whose middles lie from -204 to 204. A side under 148 gets none.
  const int count = static_cast<int>((glm::dot(size, along) - 80) / kRingPitch);
  for (int i = 0; i < count; ++i) {
    const Vec2 at =
        outward * (size / 2.f - kCoverRim) + along * kRingPitch * (i - (count - 1) / 2.f);
    // The ring's picture suits a left edge: a quarter turn clockwise fits it to the top, and a
    // mirror image to the right.
    auto ring = Picture(book, {.at = at, .sprite = "kit/ring", .tilt = onTop ? -90.f : 0.f});
    if (side == Binding::Right) ring->Owner()->SetLocalScale({-1, 1, 1});
  }
}

}  // namespace

Object Surface(Object parent, const engine::Sprite& sprite, const SurfaceOptions& options) {
  // A surface of 300 by 180 gets a picture of 328 by 208, so that the edge inside the shadow falls
  // on `options.size`.
  return Stretched(parent, {.at = options.at,
                            .size = options.size + 2 * kShadowRoom,
                            .sprite = sprite,
                            .tilt = options.tilt,
                            .z = options.z})
      ->Owner();
}

Object Page(Object parent, const SurfaceOptions& options) {
  return CatchTaps(Surface(parent, "kit/paper", options), options.size);
}

Object Cover(Object parent, const SurfaceOptions& options) {
  // At 600 high, anything under 420 wide takes the narrow picture.
  const bool narrow = options.size.x < options.size.y * 0.7f;
  return CatchTaps(Surface(parent, narrow ? "kit/leather_narrow" : "kit/leather", options),
                   options.size);
}

Object Panel(Object parent, const SurfaceOptions& options) {
  return CatchTaps(Surface(parent, "kit/panel", options), options.size);
}

Object Book(Object parent, const SurfaceOptions& options, Binding rings) {
  Object book = Cover(parent, options);
  Surface(book, "kit/paper", {.size = options.size - 2 * kCoverRim});
  if (rings != Binding::None) AddRings(book, options.size, rings);
  return book;
}

Object Card(Object parent, const SurfaceOptions& options) {
  // Strictly more than three times: 300 by 100 still takes the ordinary card.
  const bool wide = options.size.x > options.size.y * 3;
  return Surface(parent, wide ? "kit/card_wide" : "kit/card", options);
}

Object Highlight(Object parent, const SurfaceOptions& options) {
  return Surface(parent, "kit/highlight", options);
}

Object Photograph(Object parent, const SurfaceOptions& options) {
  Object print = Surface(parent, "kit/photograph", options);
  // Keeps the tape in proportion on a narrow print: 90 on one 200 wide, and the full 100 from
  // about 223.
  const float tapeWidth = std::min(100.f, options.size.x * 0.45f);
  Picture(
      print,
      {.at = {0, options.size.y / 2}, .size = Vec2(tapeWidth), .sprite = "kit/tape", .tilt = -3});
  return print;
}

Object Inset(Object parent, const SurfaceOptions& options) {
  return Surface(parent, "kit/inset", options);
}

Object Well(Object parent, const SurfaceOptions& options) {
  return Surface(parent, "kit/well", options);
}

Object Glass(Object parent, const SurfaceOptions& options) {
  return Surface(parent, "kit/glass", options);
}

Object ListFrame(Object parent, Vec2 at, Vec2 size) {
  Object frame = Group(parent, "List frame", at);
  frame->Add<engine::ClipRect>(engine::Rect::Around({0, 0}, size));
  return frame;
}

Object TopBar(Object parent) {
  // The width is that of the screen at the time of the call. The bar's middle lies at y 348, so it
  // fills 312 to 384.
  const Vec2 size = {ScreenSize().x, kTopBarHeight};
  return CatchTaps(
      Surface(parent, "kit/top_bar", {.at = {0, kHalfHeight - size.y / 2}, .size = size}), size);
}

}  // namespace game::kit
