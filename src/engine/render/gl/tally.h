#pragma once

#include "engine/render/graphics.h"

namespace engine::gl {

/// Whether the driver draws with the processor, for want of a graphics card.
bool DrawsInSoftware();

/// Counts what a frame draws, and keeps a software driver's threads fed. Such a driver shades
/// vertices on the calling thread, and starts on the pixels only when it is told to.
class Tally {
 public:
  Graphics::Stats stats;

  void Count(int triangles);
  /// Lets the pixels of everything so far be shaded while the rest is being sent.
  void HandOver();
  bool InSoftware() const { return inSoftware_; }

 private:
  bool inSoftware_ = DrawsInSoftware();
  int waiting_ = 0;
};

}  // namespace engine::gl
