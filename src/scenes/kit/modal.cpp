/*
 * Builds what lies over the rest of a screen: dimmers, popups and the hints that point at a
 * control. The dimmers and the spotlight go through Shade, which lays down a plain rectangle and,
 * unless told otherwise, a collider of the same size that swallows taps. Popup stacks a dimmer, a
 * steel panel and a paper sheet under one root.
 */
#include "scenes/kit/modal.h"

#include "scenes/kit/landmarks.h"
#include "scenes/kit/measures.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/surfaces.h"

namespace game::kit {
namespace {

constexpr float kBoardRim = 20;

Object Shade(Object parent, engine::Rect area, float z, float opacity, Color color,
             bool catchesTaps = true) {
  auto shade =
      Stretched(parent, {.at = area.Centre(), .size = area.Size(), .color = color, .z = z});
  shade->opacity = opacity;
  shade->Owner()->name = "Dimmer";
  return catchesTaps ? CatchTaps(shade->Owner(), area.Size()) : shade->Owner();
}

}  // namespace

Object Dimmer(Object parent, float z, float opacity, Color color) {
  // The rectangle reaches one and a half screens from the parent's origin. At 4:3 that is 1536 to
  // a side, so a parent moved a full 1024 sideways still covers the screen to its far edge at 512.
  return Shade(parent, engine::Rect::Around({0, 0}, 3.f * ScreenSize()), z, opacity, color);
}

Object TopBarDimmer(Object parent) {
  const engine::Pose& pose = parent->WorldPose();
  // The bar and the shadow that it casts on either side, just nearer than anything of the bar and
  // farther than any popup.
  const Vec2 size{3 * ScreenSize().x, kTopBarHeight + 2 * kShadowRoom};
  // World y runs from 298 to 398 here: the bar's 312 to 384 and 14 of shadow on both sides.
  // Unapply turns the point into the parent's space, and the size is divided by the parent's scale
  // to match.
  const engine::Vec3 centre =
      pose.Unapply({0, kHalfHeight + kShadowRoom - size.y / 2, depth::kTopBar - kDepthBand - 1});
  return Shade(parent, engine::Rect::Around(Vec2(centre), size / Vec2(pose.scale)), centre.z, 0.62f,
               kSoot, false);
}

Object Vignette(Object parent, float z) {
  return Stretched(parent, {.size = ScreenSize(), .sprite = "kit/vignette", .z = z})->Owner();
}

Dialog Popup(Object parent, const PopupOptions& options) {
  Object root = Group(parent, "Popup", {}, options.z);
  // Higher z is farther, so the dimmer at 2 lies behind the sheet at 0.
  Dimmer(root, 2);
  Object sheet = Panel(root, {.size = options.size});
  Surface(sheet, "kit/paper", {.size = options.size - 2 * kBoardRim});
  const float top = options.size.y / 2;
  Picture(sheet, {.at = {0, top - 2}, .sprite = "kit/board_clip"});
  Label title = Title(sheet, {.at = {0, top - 100},
                              .width = options.size.x - 110,
                              .text = options.title,
                              .align = Align::Centre});
  return {root, sheet, title};
}

Object Spotlight(Object parent, engine::Rect hole) {
  Object spotlight = Group(parent, "Spotlight");
  const Vec2 far = ScreenSize();
  // The left and right areas run the full height and the other two fill only the hole's width, so
  // none overlap and the shade is equally dark throughout.
  for (const engine::Rect& area :
       {engine::Rect{-far, {hole.min.x, far.y}}, engine::Rect{{hole.max.x, -far.y}, far},
        engine::Rect{{hole.min.x, -far.y}, {hole.max.x, hole.min.y}},
        engine::Rect{{hole.min.x, hole.max.y}, {hole.max.x, far.y}}}) {
    Shade(spotlight, area, 0, 0.62f, kSoot);
  }
  Highlight(spotlight, {.at = hole.Centre(), .size = hole.Size()});
  return spotlight;
}

Object Pointer(Object parent, Vec2 at, float tilt) {
  Object pointer = Group(parent, "Pointer", at);
  pointer->SetLocalEuler({0, 0, tilt});
  auto hand = Picture(pointer, {.sprite = "kit/pointer"});
  hand->pivot = {0.42f, 0.94f};  // The fingertip.
  // Bobbing overwrites its object's local position, so the hand has an object of its own while
  // `at` and `tilt` stay on the parent.
  hand->Owner()->Add<Bobbing>(Vec2(0, -18));
  return pointer;
}

Object Rays(Object parent, Vec2 at, float size, Color color) {
  Object rays =
      Picture(parent, {.at = at, .size = Vec2(size), .sprite = "kit/rays", .color = color})
          ->Owner();
  // Negative is clockwise: a full turn takes 30 seconds.
  rays->Add<Spinning>(-12.f);
  return rays;
}

}  // namespace game::kit
