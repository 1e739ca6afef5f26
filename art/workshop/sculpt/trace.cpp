/*
 * Finds the surface of a form by halving a cube of grid cells, passing over parts whose distance
 * shows them to be empty. Each cell that the surface crosses gets one point, and each crossed grid
 * edge joins four such points into a quad. Samples and points are remembered by grid position, so
 * neighbours share them. A Tracer serves for one Run, which moves its surface out.
 */
#include <stdexcept>
#include <unordered_map>

#include "art/workshop/sculpt/surface.h"

namespace art::sculpt {
namespace {

using glm::ivec3;

constexpr float kMostCellsAcross = 2000;
/// Blends and noise make distances inexact, so a cube counts as empty only by this margin.
constexpr float kDistrust = 1.5f;

ivec3 Corner(int i) { return {i & 1, i >> 1 & 1, i >> 2}; }

/// Surface nets, on only those cells of a grid that lie near the surface.
class Tracer {
 public:
  // The grid starts more than a cell outside the bounds, so a face on the low side still has
  // samples beyond it.
  Tracer(const Form& form, float cell)
      : form_(form), cell_(cell), origin_(form.bounds.low - 1.37f * cell) {}

  Surface Run() {
    // A form 1 wide with cells of 0.1 needs 13.37 cells, and so a cube of 16. Bounds left without
    // an end normally fail here: at that cell size they span about 200000.
    const Vec3 cells = (form_.bounds.high - origin_) / cell_ + 2.f;
    const float most = std::max({cells.x, cells.y, cells.z});
    if (most > kMostCellsAcross) throw std::invalid_argument("the form is too large for its cells");
    int size = 1;
    while (static_cast<float>(size) < most) size *= 2;
    Visit(ivec3(0), size);
    return std::move(surface_);
  }

 private:
  // Adding 1 makes room for the cubes at -1 that AddFaces can ask for. Each coordinate then fits
  // its 16 bits, thanks to kMostCellsAcross.
  static uint64_t Key(ivec3 at) {
    const glm::u64vec3 bits(at + 1);
    return bits.x | bits.y << 16 | bits.z << 32;
  }

  float Sample(ivec3 at) {
    auto [entry, fresh] = samples_.try_emplace(Key(at));
    if (fresh) entry->second = form_(origin_ + Vec3(at) * cell_);
    return entry->second;
  }

  void Visit(ivec3 low, int size) {
    if (size == 1) return AddFaces(low);
    // Just over half the diagonal of the cube, so from the centre it takes in the corners.
    const float reach = static_cast<float>(size) * cell_ * 0.87f;
    if (std::abs(Sample(low + size / 2)) > reach * kDistrust) return;
    for (int i = 0; i < 8; ++i) Visit(low + Corner(i) * (size / 2), size / 2);
  }

  /// A quad for each of the three edges that start at `at` and cross the surface.
  void AddFaces(ivec3 at) {
    const bool inside = Sample(at) < 0;
    for (int axis = 0; axis < 3; ++axis) {
      if (inside == (Sample(at + Corner(1 << axis)) < 0)) continue;
      ivec3 u = Corner(1 << (axis + 1) % 3), v = Corner(1 << (axis + 2) % 3);
      // Swapping reverses the winding, so the quad faces outward whichever end of the edge is
      // inside.
      if (!inside) std::swap(u, v);
      const uint32_t a = PointIn(at), b = PointIn(at - u), c = PointIn(at - u - v),
                     d = PointIn(at - v);
      surface_.indices.insert(surface_.indices.end(), {a, b, c, a, c, d});
    }
  }

  uint32_t PointIn(ivec3 cube) {
    const auto [entry, fresh] = points_.try_emplace(Key(cube), surface_.points.size());
    if (fresh) surface_.points.push_back(origin_ + (Vec3(cube) + MeanCrossing(cube)) * cell_);
    return entry->second;
  }

  Vec3 MeanCrossing(ivec3 cube) {
    float values[8];
    for (int i = 0; i < 8; ++i) values[i] = Sample(cube + Corner(i));
    engine::Vec4 sum(0);
    for (int from = 0; from < 8; ++from) {
      // Where `from` already has the bit, both ends are the same corner and the test below skips
      // it. Each of the 12 edges thus counts once.
      for (int to : {from | 1, from | 2, from | 4}) {
        if ((values[from] < 0) == (values[to] < 0)) continue;
        // Values of 3 and -1 cross at 0.75 of the way.
        const float share = values[from] / (values[from] - values[to]);
        sum += engine::Vec4(glm::mix(Vec3(Corner(from)), Vec3(Corner(to)), share), 1);
      }
    }
    // The count is never 0, because AddFaces asks only for cubes around a crossed edge and both
    // use the same test for inside.
    return Vec3(sum) / sum.w;
  }

  const Form& form_;
  float cell_;
  Vec3 origin_;
  std::unordered_map<uint64_t, float> samples_;
  std::unordered_map<uint64_t, uint32_t> points_;
  Surface surface_;
};

}  // namespace

Surface Trace(const Form& form, float cell) { return Tracer(form, cell).Run(); }

}  // namespace art::sculpt
