/*
 * Adds up triangles and draw calls, and flushes a software driver once 12,000 triangles are
 * waiting, as after draws of 7,000 and 5,000.
 */
#include "engine/render/gl/tally.h"

#include <string_view>

#include <GLES3/gl3.h>

namespace engine::gl {

// Needs a current context, and so does constructing a Tally.
bool DrawsInSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

void Tally::Count(int triangles) {
  constexpr int kTrianglesPerHandOver = 12'000;
  stats.triangles += triangles;
  ++stats.drawCalls;
  waiting_ += triangles;
  if (waiting_ >= kTrianglesPerHandOver) HandOver();
}

void Tally::HandOver() {
  if (inSoftware_ && waiting_ > 0) glFlush();
  waiting_ = 0;
}

}  // namespace engine::gl
