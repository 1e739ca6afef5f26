/*
 * Gathers what stands on a piece of land and packs it into an engine model. Put, and Scatter
 * through it, set a thing on the terrain and hand it to Add, which files it under buildings,
 * stretches of props or backdrop; Build reads these without changing them. Scatterings share one
 * random stream, so their order decides where things land, and a circle must be reserved before
 * the scatterings it should hold off.
 */
#include "art/places/tools/landscape.h"

#include <algorithm>

#include "art/places/tools/packing.h"
#include "art/workshop/shapes/occlusion.h"

namespace art::places {
namespace {

using glm::vec2;
using glm::vec3;
using shapes::Shape;
using shapes::Vertex;

constexpr float kStretchLength = 30;
constexpr shapes::Occlusion kNooks{.reach = 2, .rays = 10};

/// Whether a camera ever comes close enough to need a prop's fine copy there.
bool IsSeenClosely(vec2 at) {
  // The view widens ahead: at z = -20 it takes in places up to 24 m aside, and from z = 10
  // backward nothing passes.
  const bool byPlayer = glm::length(at) < 62 && std::abs(at.x) < 8 - at.y * 0.8f;
  const bool byTrain = std::abs(at.x) < 17 && at.y > -110 && at.y < 90;
  return byPlayer || byTrain;
}

vec2 Plan(vec3 point) { return {point.x, point.z}; }

Shape Rooted(const Shape& shape, vec3 soil, float height) {
  std::vector<Vertex> vertices(shape.Vertices().begin(), shape.Vertices().end());
  for (Vertex& vertex : vertices) {
    // Ramp runs downward here: at `height` the colour is untouched, and at 0 or below it is wholly
    // soil.
    vertex.colour = glm::mix(vertex.colour, soil * 0.85f, Ramp(vertex.at.y, height, 0));
  }
  return Shape(std::move(vertices));
}

}  // namespace

void Landscape::Add(const Shape& shape) { buildings_ += shape; }

void Landscape::Put(const Shape& shape, vec2 at, float heading) {
  Add(shape.Turned(0, heading, 0).At(OnGround(at)));
}

void Landscape::Add(const Prop& prop) {
  const std::span<const Vertex> vertices = prop.fine.Vertices();
  if (vertices.empty()) return;
  vec2 middle(0);
  for (const Vertex& vertex : vertices) middle += Plan(vertex.at) / float(vertices.size());
  if (!IsSeenClosely(middle)) return AddBackdrop(prop.coarse);

  // Floor keeps z = -10 in stretch -1 and z = 10 in stretch 0; a plain cast would put both in 0.
  Prop& stretch = stretches_[int(std::floor(middle.y / kStretchLength))];
  stretch.fine += prop.fine;
  stretch.coarse += prop.coarse;
}

void Landscape::Put(const Prop& prop, vec2 at, float heading, float scale) {
  const Spot spot = terrain_.SpotAt(at);
  const vec3 soil = terrain_.paint(spot).colour;
  const float tone = 1 + 0.12f * Speckle(at);
  Add(prop.With([&](const Shape& shape) {
    const Shape toned = shape.Shaded(tone);
    // Rooted comes before the scaling, so its height is in the prop's own units. The scale applies
    // before the turn, and both before the move.
    return (prop.rooted > 0 ? Rooted(toned, soil, prop.rooted) : toned)
        .Transformed(shapes::Turn({0, heading, 0}) * glm::mat4(glm::mat3(scale)))
        .At(at.x, spot.height, at.y);
  }));
  if (prop.shade > 0) shades_.push_back({at, prop.shade * scale});
}

void Landscape::Scatter(const std::vector<Prop>& kinds, const Scattering& scattering) {
  const auto& [from, to] = scattering.area;
  for (int i = 0; i < scattering.count; ++i) {
    const vec2 at{random_.Range(from.x, to.x), random_.Range(from.y, to.y)};
    // The draws are made before the tests, so a try that is dropped uses up as many as one that is
    // kept, and later tries stay where they were.
    const float luck = random_.Value(), heading = random_.Range(0.f, 360.f);
    const float scale = random_.Range(scattering.size.x, scattering.size.y);
    const Prop& kind = random_.Pick(kinds);
    if (!HasRoom(at, scattering)) continue;
    if (scattering.chance && luck >= scattering.chance(terrain_.SpotAt(at))) continue;
    Put(kind, at, heading, scale);
  }
}

void Landscape::AddPoint(std::string name, vec3 at) {
  points_.push_back({.name = std::move(name), .pose = {at}});
}

engine::Model Landscape::Build() const {
  const Shape surface = terrain_.Surface();
  // The ground goes first, so the first `ground` shares of openness belong to it and the rest to
  // the buildings.
  const Shape solid = surface + buildings_;
  std::vector<float> openness = shapes::Openness(solid.Vertices(), kNooks);
  const size_t ground = surface.Vertices().size();
  for (size_t i = 0; i < ground; ++i) openness[i] *= ShadeOfProps(Plan(surface.Vertices()[i].at));

  engine::Model model{.points = points_, .ground = terrain_.Field()};
  const auto add = [&](engine::Mesh mesh) {
    if (!mesh.indices.empty()) model.meshes.push_back(std::move(mesh));
  };
  add(Packed("Buildings", buildings_, std::span(openness).subspan(ground)));
  for (const auto& [number, props] : stretches_)
    add(Packed("Props " + std::to_string(number), props));
  add(Packed("Ground", surface, std::span(openness).first(ground)));
  add(Packed("Backdrop", backdrop_, {}));
  return model;
}

bool Landscape::HasRoom(vec2 at, const Scattering& scattering) const {
  return std::abs(at.x) >= scattering.fromTrack && FromLanes(at) >= scattering.fromLanes &&
         std::ranges::none_of(reserved_, [&](const Circle& circle) {
           return glm::distance(at, circle.at) < circle.radius;
         });
}

float Landscape::ShadeOfProps(vec2 at) const {
  constexpr float kDarkest = 0.55f;
  float light = 1;
  for (const auto& [centre, radius] : shades_) {
    const vec2 away = at - centre;
    // The squared distance as a share of the squared radius: halfway out it is 0.25, which leaves
    // 0.66 of the light. Taking the least, not the product, keeps overlapping props from going
    // below 0.55.
    const float share = glm::dot(away, away) / (radius * radius);
    if (share < 1) light = std::min(light, glm::mix(kDarkest, 1.f, share));
  }
  return light;
}

}  // namespace art::places
