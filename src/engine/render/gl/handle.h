#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include <GLES3/gl3.h>

/// The renderer's own parts. Nothing outside this folder but Graphics includes them.
namespace engine::gl {

/// Owns one GL object.
template <auto Generate, auto Delete>
class Handle {
 public:
  Handle() { Generate(1, &name_); }
  Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  /// The name that this held goes with `other`.
  Handle& operator=(Handle&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Handle() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

template <class List>
void Fill(GLenum target, const Buffer& buffer, const List& values, GLenum usage = GL_STATIC_DRAW) {
  glBindBuffer(target, buffer);
  glBufferData(target, GLsizeiptr(std::span(values).size_bytes()), values.data(), usage);
}

inline void Switch(GLenum capability, bool on) {
  on ? glEnable(capability) : glDisable(capability);
}

}  // namespace engine::gl
