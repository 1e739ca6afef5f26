#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/roster.h"

namespace engine {

class Canvas;

/// Anything that is drawn. Disabling it hides it.
class Renderer : public Rostered<Renderer> {
 public:
  /// Multiplies what is drawn. Fades and the rules write this.
  Color color = kWhite;
  /// Multiplies the alpha once more: for what a scene wants see-through even when faded in.
  float opacity = 1;

  Color ShownColor() const { return color.WithAlpha(Clamp01(color.a * opacity)); }

  /// Whatever is made of flat pieces puts them on the canvas.
  virtual void Paint(Canvas&) const {}
  /// The pictures that it may show, so that they can be made ready before it does.
  virtual std::vector<Sprite> Sprites() const { return {}; }
};

}  // namespace engine
