#pragma once

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/view.h"

namespace engine::gl {

/// Fills whatever the models have left uncovered with the sky.
class SkyPass {
 public:
  explicit SkyPass(Tally& tally);

  void Draw(const View& view);
  /// Draws by day and by night, so that the driver compiles both now. Scissor it all away first.
  void WarmUp();

 private:
  void DrawGrid();

  Tally& tally_;
  Texture clouds_;
  /// A grid over the screen: the gradient and the glow are worked out only at its corners.
  Geometry grid_;
  Program day_, night_;
};

}  // namespace engine::gl
