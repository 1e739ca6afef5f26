#pragma once

#include "engine/assets/sprite.h"
#include "scenes/kit/space.h"

namespace game::kit {

struct SurfaceOptions {
  Vec2 at{0};
  /// Without its shadow.
  Vec2 size{300, 180};
  /// Anticlockwise, in degrees.
  float tilt = 0;
  float z = 0;
};

// Large surfaces, which catch the taps that miss what is on them. Keep 30 clear of their edges.

/// A sheet of old paper.
Object Page(Object parent, const SurfaceOptions& options);
/// Stitched leather with brass corners.
Object Cover(Object parent, const SurfaceOptions& options);
/// Riveted dark steel.
Object Panel(Object parent, const SurfaceOptions& options);

enum class Binding { None, Left, Right, Top };
/// A cover with a page on it. Keep 50 clear of its edges, and 80 of the one with the rings.
Object Book(Object parent, const SurfaceOptions& options, Binding rings = Binding::Left);

// Small surfaces, which let taps through unless they are made Tappable.

/// An index card, for one thing among several or one row of a list.
Object Card(Object parent, const SurfaceOptions& options);
/// A gilt edge to lay over the chosen card, of the card's size.
Object Highlight(Object parent, const SurfaceOptions& options);
/// A taped-down print with an empty backdrop, 10 inside its edge, for a Picture to stand on.
Object Photograph(Object parent, const SurfaceOptions& options);
/// A ruled box on paper.
Object Inset(Object parent, const SurfaceOptions& options);
/// A dark recess in steel or leather.
Object Well(Object parent, const SurfaceOptions& options);
/// Smoked glass, to set the HUD's figures off from the battlefield.
Object Glass(Object parent, const SurfaceOptions& options);

/// Any of the kit's pictures that has kShadowRoom around it.
Object Surface(Object parent, const engine::Sprite& sprite, const SurfaceOptions& options);

/// Shows its children, and lets them be tapped, only inside `size`.
Object ListFrame(Object parent, Vec2 at, Vec2 size);

/// The steel strip across the top of the screen. The result lies in its middle.
Object TopBar(Object parent);

}  // namespace game::kit
