#pragma once

#include "engine/assets/image.h"
#include "engine/core/math.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

/// A multisampled picture off screen.
class Target {
 public:
  explicit Target(glm::ivec2 size);

  glm::ivec2 Size() const { return size_; }
  GLuint Name() const { return sampled_; }

  void CopyToWindow() const;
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
