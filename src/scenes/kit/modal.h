#pragma once

#include <string>

#include "scenes/kit/labels.h"

namespace game::kit {

/// Darkens the whole screen and catches every tap, wherever `parent` slides to within a screen.
Object Dimmer(Object parent, float z = 0, float opacity = 0.62f, Color color = kSoot);

/// Darkens the menu's top bar as a Dimmer darkens what lies under it, for what opens over a pane,
/// under the top bar, and must dim all the screen as a popup does. It lets taps through: Back
/// still closes what is open, as the back key does.
Object TopBarDimmer(Object parent);

/// Darkens the corners of the screen. It lets taps through.
Object Vignette(Object parent, float z = 0);

struct PopupOptions {
  Vec2 size{620, 400};
  std::string title;
  float z = depth::kPopup;
};

struct Dialog {
  /// Holds the dimmer and the sheet: show and hide this.
  Object root;
  /// Put the contents here, from 110 under its top edge to 45 inside the others.
  Object sheet;
  Label title;
};
/// A sheet clipped to a steel board, over a dimmer.
Dialog Popup(Object parent, const PopupOptions& options);

/// Dims and blocks the whole screen but for `hole`, which it rings in gold.
Object Spotlight(Object parent, engine::Rect hole);

/// A gloved hand that keeps pointing at `at`: from below, or from `tilt` degrees anticlockwise.
Object Pointer(Object parent, Vec2 at, float tilt = 0);

/// Slowly turning rays, to go behind a prize.
Object Rays(Object parent, Vec2 at, float size, Color color = kGold);

}  // namespace game::kit
