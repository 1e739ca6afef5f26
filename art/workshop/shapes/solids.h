#pragma once

#include <vector>

#include "art/workshop/shapes/shape.h"

namespace art::shapes {

/// A corner of a flat figure, rounded off for the distance `round` on either side.
struct Corner {
  float u;
  float v;
  float round = 0;
};
/// The corners of a figure in order, whichever way round.
using Outline = std::vector<Corner>;

/// An outline about the origin.
Outline Circle(float radius, int sides = 12);
Outline Oblong(float width, float height, float round = 0);
Outline Star(int points, float outer, float inner);

/// A box about the origin.
Shape Box(glm::vec3 size, float bevel = 0);
/// A box between two opposite corners.
Shape Block(glm::vec3 from, glm::vec3 to, float bevel = 0);
/// A bar of the given width and height between two points.
Shape Beam(glm::vec3 from, glm::vec3 to, glm::vec2 section, float bevel = 0);

/// A side view in (z, y), made `width` thick about x = 0.
Shape Slab(const Outline& side, float width, float bevel = 0);
/// A front view in (x, y), drawn out from z = `from` to z = `to`.
Shape Prism(const Outline& front, float from, float to, float bevel = 0);
/// A figure in (x, y) with no thickness, seen from +z: for markings and painted holes.
Shape Decal(const Outline& figure);

struct Turning {
  int sides = 12;
  /// Takes the edge off the profile's sharp outer corners.
  float bevel = 0;
  /// Less than 360 gives only a strip, centred on +y for a Spindle and on -z for a Lathe.
  float arc = 360;
};
/// A profile in (z, radius), from the back to the front, spun about z. Radius 0 closes an end.
Shape Spindle(const Outline& profile, Turning turning = {});
/// A profile in (y, radius), from the bottom to the top, spun about y.
Shape Lathe(const Outline& profile, Turning turning = {});
/// A closed cylinder between two points.
Shape Rod(glm::vec3 from, glm::vec3 to, float radius, Turning turning = {.sides = 8});
Shape Ball(glm::vec3 radii, int sides = 10);
/// A hoop about z.
Shape Ring(float radius, float thickness, int sides = 12);
/// A low dome on z = 0, seen from +z.
Shape Rivet(float radius);

struct Piping {
  int sides = 6;
  /// Rounds each bend off for this distance on either side.
  float round = 0;
  /// The radius at the far end, as a share of that at the near end.
  float taper = 1;
};
Shape Tube(const std::vector<glm::vec3>& path, float radius, Piping piping = {});

/// A cut across a Loft.
struct Section {
  float z;
  float bottom;
  float top;
  float width;
};
/// A smooth body through `sections`, from the back to the front. They are ellipses at a
/// `squareness` of 0 and near oblongs toward 1.
Shape Loft(const std::vector<Section>& sections, float squareness = 0.3f, int sides = 12);

}  // namespace art::shapes
