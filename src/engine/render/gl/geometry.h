#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/render/gl/handle.h"
#include "engine/render/gl/tally.h"

namespace engine::gl {

/// Vertices and the triangles over them, on the graphics card.
class Geometry {
 public:
  struct Attribute {
    int components;
    GLenum type;
    size_t offset;
    /// Whether whole numbers read as 0 to 1, or -1 to 1 if signed.
    bool normalised = false;
  };

  /// The attributes take the shader's locations in order.
  Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes);
  Geometry(Geometry&& other) noexcept;
  ~Geometry();

  /// A context that shares this one's buffers has a layout of its own, as layouts are not shared.
  /// Call on the thread where such a context is current, before it draws.
  static void DrawOnSharingContext();
  /// The layouts of the sharing context whose geometry has gone. Its thread deletes them.
  static std::vector<GLuint> TakeOrphanedLayouts();

  template <class Vertex>
  void SetVertices(const std::vector<Vertex>& vertices, GLenum usage = GL_STATIC_DRAW) {
    Fill(GL_ARRAY_BUFFER, vertices_, vertices, usage);
  }
  void SetIndices(const std::vector<uint32_t>& indices);

  /// `first` and `count` are in indices.
  void Draw(int first, int count, Tally& tally) const;

 private:
  GLuint LayoutHere() const;

  VertexArray layout_;
  Buffer vertices_, indices_;
  size_t vertexSize_;
  std::vector<Attribute> attributes_;
  /// In the sharing context, made when it first draws this.
  mutable GLuint sharingLayout_ = 0;
};

}  // namespace engine::gl
