#pragma once

#include "engine/scene/game_object.h"

namespace engine {

/// Anything that is drawn. Disabling it hides it.
class Renderer : public Component {
 public:
  /// Multiplies what is drawn. Fades and the rules write this.
  Color color = kWhite;
  /// Multiplies the alpha once more: for what a scene wants see-through even when faded in.
  float opacity = 1;
};

}  // namespace engine
