/*
 * Holds a picture in two framebuffers, one to draw into, with depth, and one without samples to
 * read from. CopyToWindow and Read go through Resolve, which blits the first into the second,
 * while StretchTo blits straight from the first. These calls change the framebuffer bindings and
 * the scissor test, so callers have to bind their own target again before drawing.
 */
#include "engine/render/gl/target.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace engine::gl {
namespace {

// Works on whichever framebuffer is bound to GL_FRAMEBUFFER, so the constructor binds before each
// group of calls.
void Attach(GLenum attachment, GLuint storage, GLenum format, int samples, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, storage);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

}  // namespace

Target::Target(glm::ivec2 size, int samples) : size_(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  Attach(GL_COLOR_ATTACHMENT0, resolvedColor_, GL_RGBA8, 0, size);
  glBindFramebuffer(GL_FRAMEBUFFER, sampled_);
  Attach(GL_COLOR_ATTACHMENT0, sampledColor_, GL_RGBA8, samples, size);
  Attach(GL_DEPTH_ATTACHMENT, sampledDepth_, GL_DEPTH_COMPONENT24, samples, size);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error(fmt::format("cannot draw a picture of {}x{}", size.x, size.y));
}

void Target::CopyToWindow() const {
  // In two steps, because resolving needs the same format on both sides.
  Resolve();
  CopyTo(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Target::StretchTo(GLuint framebuffer, const Rect& pixels) const {
  const glm::ivec2 from(pixels.min), to(pixels.max);
  glDisable(GL_SCISSOR_TEST);
  // GL refuses to scale a multisampled source, so the target must have been made with 0 samples.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size_.x, size_.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glEnable(GL_SCISSOR_TEST);
}

Image Target::Read() const {
  Resolve();
  Image upsideDown(size_.x, size_.y), image(size_.x, size_.y);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels.data());
  for (int y = 0; y < size_.y; ++y) {
    // GL hands over the bottom row first, so row 0 of the image comes from the last one read.
    for (int x = 0; x < size_.x; ++x)
      image.At(x, y) = WithStraightAlpha(upsideDown.At(x, size_.y - 1 - y));
  }
  return image;
}

void Target::Resolve() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_);
  CopyTo(resolved_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
}

void Target::CopyTo(GLuint framebuffer) const {
  // A blit is cut by the scissor, which would leave part of the picture uncopied. The test stays
  // off afterwards.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

}  // namespace engine::gl
