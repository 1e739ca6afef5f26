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

  template <class Vertex>
  void SetVertices(const std::vector<Vertex>& vertices, GLenum usage = GL_STATIC_DRAW) {
    Fill(GL_ARRAY_BUFFER, vertices_, vertices, usage);
  }
  void SetIndices(const std::vector<uint32_t>& indices);

  /// `first` and `count` are in indices.
  void Draw(int first, int count, Tally& tally) const;

 private:
  VertexArray layout_;
  Buffer vertices_, indices_;
};

}  // namespace engine::gl
