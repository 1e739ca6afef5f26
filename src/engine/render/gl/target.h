#pragma once

#include "engine/assets/image.h"
#include "engine/core/math.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

/// A picture off screen, multisampled unless it is to be stretched.
class Target {
 public:
  static constexpr int kSmoothing = 4;

  explicit Target(glm::ivec2 size, int samples = kSmoothing);

  glm::ivec2 Size() const { return size_; }
  GLuint Name() const { return sampled_; }

  void CopyToWindow() const;
  /// Stretches an unsmoothed picture over `pixels` of `framebuffer`, which is left bound.
  void StretchTo(GLuint framebuffer, const Rect& pixels) const;
  Image Read() const;

 private:
  /// Leaves the finished picture bound for reading.
  void Resolve() const;
  void CopyTo(GLuint framebuffer) const;

  glm::ivec2 size_;
  Renderbuffer sampledColor_, sampledDepth_, resolvedColor_;
  Framebuffer sampled_, resolved_;
};

}  // namespace engine::gl
