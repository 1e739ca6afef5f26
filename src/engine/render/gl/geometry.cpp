#include "engine/render/gl/geometry.h"

namespace engine::gl {

Geometry::Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.normalised,
                          GLsizei(vertexSize), reinterpret_cast<const void*>(attribute.offset));
  }
}

void Geometry::SetIndices(const std::vector<uint32_t>& indices) {
  glBindVertexArray(layout_);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, indices);
}

void Geometry::Draw(int first, int count, Tally& tally) const {
  glBindVertexArray(layout_);
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(first * sizeof(uint32_t)));
  tally.Count(count / 3);
}

}  // namespace engine::gl
