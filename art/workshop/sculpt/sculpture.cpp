/*
 * Turns layers of clay into one painted, shaded and skinned mesh. Finish takes the layers in turn:
 * it traces the surface, drops what lies buried under another layer, simplifies the rest, splits
 * it along the prints and has a Finisher make the vertices. The coarse copy of a layer skips the
 * splitting and adds vertices of its own to the same list. Surfaces stay in their clay's own space
 * until a vertex is made, while burial and shading compare layers in the space they share.
 */
#include "art/workshop/sculpt/sculpture.h"

#include <map>
#include <stdexcept>

#include "art/workshop/sculpt/surface.h"

namespace art::sculpt {
namespace {

using Layers = std::deque<Clay>;

/// A layer that would get fewer triangles than this is left out of the coarse copy.
constexpr int kFewestTriangles = 12;
/// How far under another layer a surface must lie to stay hidden once both are simplified.
constexpr float kBurialDepth = 0.016f;
/// The height, in cells, of the step that the simplifier sees between black and white paint.
constexpr float kPaintRelief = 2.5f;

glm::u8vec4 Bytes(engine::Vec4 shares) { return glm::round(glm::clamp(shares, 0.f, 1.f) * 255.f); }

// An empty name stands for bone 0. Indices must stay below 256 to survive the cast.
uint8_t BoneIndex(const engine::Rig& rig, const std::string& bone) {
  const int index = bone.empty() ? 0 : rig.FindBone(bone);
  if (index < 0) throw std::invalid_argument("there is no bone " + bone);
  return static_cast<uint8_t>(index);
}

// Measured in the clay's own space and scaled back: under a scale of 2, 0.1 there is 0.2 here. It
// reads scale.x alone, so it relies on a scale that is equal along every axis.
float PlacedDistance(const Clay& clay, Vec3 point) {
  return clay.Distance(clay.Placement().Unapply(point)) * clay.Placement().scale.x;
}

/// Under another layer that moves with it.
bool IsBuried(const Layers& layers, const Clay& clay, Vec3 point) {
  const Vec3 placed = clay.Placement().Apply(point);
  return std::ranges::any_of(layers, [&](const Clay& other) {
    const Vec3 there = other.Placement().Unapply(placed);
    // The first pulls must name the same bone, or a movement could slide the cover away and show
    // the gap.
    return &other != &clay && other.Extent().DistanceTo(there) == 0 &&
           PlacedDistance(other, placed) < -kBurialDepth &&
           *other.PullsAt(there)[0].bone == *clay.PullsAt(point)[0].bone;
  });
}

Surface Exposed(const Layers& layers, const Clay& clay) {
  const Surface whole = Trace(clay.Shape(), clay.GrainOf().cell);
  std::vector<bool> buried;
  for (Vec3 point : whole.points) buried.push_back(IsBuried(layers, clay, point));
  // All points are kept so that the old indices stay valid. Simplify later discards the unused
  // ones.
  Surface exposed{whole.points};
  for (auto corner = whole.indices.begin(); corner != whole.indices.end(); corner += 3) {
    // One corner in the open keeps the whole triangle, so layers still overlap where they meet.
    if (std::all_of(corner, corner + 3, [&](uint32_t i) { return buried[i]; })) continue;
    exposed.indices.insert(exposed.indices.end(), corner, corner + 3);
  }
  return exposed;
}

/// The points, raised where the paint is light, so that stains keep the vertices they need.
std::vector<Vec3> PaintedRelief(const Clay& clay, const Surface& surface) {
  std::vector<Vec3> normals(surface.points.size(), Vec3(0));
  for (size_t i = 0; i < surface.indices.size(); i += 3) {
    const uint32_t a = surface.indices[i], b = surface.indices[i + 1], c = surface.indices[i + 2];
    // Twice the triangle's area in length, so large triangles count for more. Dividing by the cell
    // squared brings it near 1: square edges of 0.01 give 0.0001, as does a cell of 0.01 squared.
    const Vec3 facing =
        glm::cross(surface.points[b] - surface.points[a], surface.points[c] - surface.points[a]);
    for (uint32_t corner : {a, b, c})
      normals[corner] += facing / std::pow(clay.GrainOf().cell, 2.f);
  }
  std::vector<Vec3> relief = surface.points;
  for (size_t i = 0; i < relief.size(); ++i) {
    // Green alone serves as lightness. The 0 leaves out the prints, whose outlines SplitAlong cuts
    // later.
    const float lightness = clay.PaintAt(relief[i], 0).color.g;
    relief[i] += engine::Normalized(normals[i]) * lightness * kPaintRelief * clay.GrainOf().cell;
  }
  return relief;
}

// Compares the room at four heights above the surface with the height itself. Room of 0.033 at
// height 0.066 counts as 0.575, and with the other three probes clear the result is about 0.92.
float Openness(const Layers& layers, Vec3 point, Vec3 normal, float reach) {
  constexpr float kProbes[] = {0.1f, 0.25f, 0.55f, 1};
  float open = 0;
  for (float probe : kProbes) {
    const float height = probe * reach;
    float room = height;
    // The point's own layer is included, so a fold in it shades itself.
    for (const Clay& clay : layers)
      room = std::min(room, PlacedDistance(clay, point + normal * height));
    open += engine::Clamp01(room / height * 1.15f);
  }
  return engine::Lerp(0.25f, 1, open / std::size(kProbes));
}

void Skin(engine::Vertex& vertex, std::vector<Clay::Pull> pulls, const engine::Rig& rig) {
  pulls.resize(std::min<size_t>(pulls.size(), 4));
  float total = 0;
  for (const Clay::Pull& pull : pulls) total += pull.weight;
  vertex.bones[0] = BoneIndex(rig, *pulls[0].bone);
  for (int i = 1; i < std::ssize(pulls); ++i) {
    vertex.bones[i] = BoneIndex(rig, *pulls[i].bone);
    vertex.weights[i] = static_cast<uint8_t>(pulls[i].weight / total * 255);
    // The first bone gives up exactly what the others take, so rounding down never changes the
    // sum. Pulls of 3 and 1 move 63 to the second bone.
    vertex.weights[0] -= vertex.weights[i];
  }
}

/// Turns the surfaces of one layer into painted, shaded and skinned vertices.
struct Finisher {
  const Layers& layers;
  const Clay& clay;
  const engine::Rig& rig;
  float shadeReach;

  void Append(const Surface& surface, std::vector<engine::Vertex>& vertices,
              std::vector<uint32_t>& indices) const {
    const Form shape = clay.Shape();
    const std::vector<Form> prints = clay.Prints();
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> made;
    for (size_t i = 0; i < surface.indices.size(); i += 3) {
      const std::span corners(&surface.indices[i], 3);
      Vec3 middle(0);
      for (uint32_t corner : corners) middle += surface.points[corner] / 3.f;
      uint32_t covering = 0;
      for (size_t print = 0; print < prints.size(); ++print) {
        // After SplitAlong the corners on an outline add almost nothing, so the corner off it
        // decides. The middle matters when all three lie on the outline.
        float depth = prints[print](middle) / 10;
        for (uint32_t corner : corners) depth += prints[print](surface.points[corner]);
        // One bit for each print, so a layer can have at most 32.
        covering |= uint32_t{depth < 0} << print;
      }
      for (uint32_t corner : corners) {
        // A corner shared by triangles with different prints becomes one vertex for each set,
        // which keeps the paint's edge sharp.
        const auto [entry, fresh] = made.try_emplace({corner, covering}, vertices.size());
        if (fresh) vertices.push_back(VertexAt(shape, surface.points[corner], covering));
        indices.push_back(entry->second);
      }
    }
  }

  engine::Vertex VertexAt(const Form& shape, Vec3 point, uint32_t prints) const {
    const Vec3 normal = NormalAt(shape, point, clay.GrainOf().cell * 1.2f);
    engine::Vertex vertex{clay.Placement().Apply(point), clay.Placement().rotation * normal};
    // Simplifying can leave a point off the true surface. It is moved back first, or a point sunk
    // in its own clay would come out dark.
    const Vec3 onShape = clay.Placement().Apply(point - normal * shape(point));
    const Paint paint = clay.PaintAt(point, prints);
    vertex.color = Bytes({paint.color.r, paint.color.g, paint.color.b,
                          Openness(layers, onShape, vertex.normal, shadeReach)});
    vertex.surface = Bytes({paint.gloss, paint.glow, paint.grime, paint.tint});
    Skin(vertex, clay.PullsAt(point), rig);
    return vertex;
  }
};

void AppendPart(engine::Mesh& mesh, const engine::Mesh& part, uint8_t bone, bool coarse) {
  // The part's indices count from its own first vertex, so they shift by what the mesh already
  // holds.
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (engine::Vertex vertex : part.vertices) {
    vertex.bones[0] = bone;
    mesh.vertices.push_back(vertex);
  }
  for (uint32_t index : part.indices) mesh.indices.push_back(first + index);
  if (!coarse) return;
  for (uint32_t index : part.coarseIndices) mesh.coarseIndices.push_back(first + index);
}

}  // namespace

// A deque never moves its elements when it grows at the end, which keeps earlier references valid.
Clay& Sculpture::Layer(Clay clay) { return layers_.emplace_back(std::move(clay)); }

void Sculpture::Fit(engine::Mesh part, std::string bone) {
  fittings_.push_back({std::move(part), std::move(bone)});
}

engine::Mesh Sculpture::Finish(std::string name, const engine::Rig& rig,
                               const Finishing& finishing) const {
  engine::Mesh mesh{std::move(name)};
  for (const Clay& clay : layers_) {
    const Finisher finisher{layers_, clay, rig, finishing.shadeReach};
    const Surface exposed = Exposed(layers_, clay);
    const std::vector<Vec3> relief = PaintedRelief(clay, exposed);
    auto triangles = [&](float detail) {
      return static_cast<int>(static_cast<float>(clay.GrainOf().triangles) * detail);
    };

    // Splitting comes after simplifying, which could undo it, so the outlines may take the layer
    // past its share of triangles.
    Surface fine = Simplify(exposed, relief, triangles(finishing.detail));
    for (const Form& print : clay.Prints()) SplitAlong(fine, print);
    finisher.Append(fine, mesh.vertices, mesh.indices);

    // A layer of 1000 triangles at a detail of 0.01 would get 10, and so is left out. A detail of
    // 0 leaves out every layer.
    if (const int few = triangles(finishing.coarseDetail); few >= kFewestTriangles) {
      // The plain points serve as relief here, so triangles go to the shape and not to stains.
      finisher.Append(Simplify(exposed, exposed.points, few), mesh.vertices, mesh.coarseIndices);
    }
  }
  for (const auto& [part, bone] : fittings_) {
    AppendPart(mesh, part, BoneIndex(rig, bone), finishing.coarseDetail > 0);
  }
  return mesh;
}

}  // namespace art::sculpt
