#include "engine/render/gl/geometry.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::gl {
namespace {

/// The thread of the sharing context. Kept out of thread-local storage, which the leak checker of
/// the sanitizer builds trips over beside the driver's.
std::atomic<std::thread::id>& SharingThread() {
  static std::atomic<std::thread::id> thread;
  return thread;
}

/// Geometry can go after the end of `main`, with a renderer that a static holds, and the list
/// may have been made after that static and so be gone before it: both are never destroyed.
std::mutex& OrphansMutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}

std::vector<GLuint>& Orphans() {
  static auto* orphans = new std::vector<GLuint>;
  return *orphans;
}

void Describe(GLuint layout, const Buffer& vertices, const Buffer& indices, size_t vertexSize,
              const std::vector<Geometry::Attribute>& attributes) {
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  GLuint location = 0;
  for (const Geometry::Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.normalised,
                          GLsizei(vertexSize), reinterpret_cast<const void*>(attribute.offset));
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

}  // namespace

Geometry::Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes)
    : vertexSize_(vertexSize), attributes_(attributes) {
  Describe(layout_, vertices_, indices_, vertexSize_, attributes_);
}

Geometry::Geometry(Geometry&& other) noexcept
    : layout_(std::move(other.layout_)),
      vertices_(std::move(other.vertices_)),
      indices_(std::move(other.indices_)),
      vertexSize_(other.vertexSize_),
      attributes_(std::move(other.attributes_)),
      sharingLayout_(std::exchange(other.sharingLayout_, 0)) {}

Geometry::~Geometry() {
  if (sharingLayout_ == 0) return;
  const std::scoped_lock lock(OrphansMutex());
  Orphans().push_back(sharingLayout_);
}

void Geometry::DrawOnSharingContext() { SharingThread() = std::this_thread::get_id(); }

std::vector<GLuint> Geometry::TakeOrphanedLayouts() {
  const std::scoped_lock lock(OrphansMutex());
  return std::exchange(Orphans(), {});
}

void Geometry::SetIndices(const std::vector<uint32_t>& indices) {
  glBindVertexArray(layout_);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, indices);
}

void Geometry::Draw(int first, int count, Tally& tally) const {
  glBindVertexArray(LayoutHere());
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(first * sizeof(uint32_t)));
  tally.Count(count / 3);
}

GLuint Geometry::LayoutHere() const {
  if (SharingThread().load(std::memory_order_relaxed) != std::this_thread::get_id()) return layout_;
  if (sharingLayout_ == 0) {
    glGenVertexArrays(1, &sharingLayout_);
    Describe(sharingLayout_, vertices_, indices_, vertexSize_, attributes_);
  }
  return sharingLayout_;
}

}  // namespace engine::gl
