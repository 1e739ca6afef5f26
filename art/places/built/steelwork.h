#pragma once

#include <vector>

#include "art/workshop/shapes/solids.h"

// Bars, lattices and sheets in as few triangles as will do. None has a finish yet.
namespace art::places {

/// Seen from the side on which its corners run from +x round to +y.
shapes::Shape Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);
/// An upright oblong between two corners in (x, y), seen from +z.
shapes::Shape Patch(glm::vec2 from, glm::vec2 to, float z = 0);
/// A square bar without ends.
shapes::Shape Strut(glm::vec3 from, glm::vec3 to, float width);
/// Two chords with a zigzag between them. They have equally many points.
shapes::Shape Truss(const std::vector<glm::vec3>& lower, const std::vector<glm::vec3>& upper,
                    float width);
/// A straight truss whose upper chord lies `depth` above the line.
shapes::Shape Girder(glm::vec3 from, glm::vec3 to, float depth, float width = 0.14f);
/// Four braced legs that stand on the origin, `foot` apart there and `head` apart at the top.
shapes::Shape Pylon(float height, float foot, float head, float width = 0.16f);
/// A metre high along `path`.
shapes::Shape Railing(const std::vector<glm::vec3>& path);
/// A round floor at y = 0 with a railing.
shapes::Shape Gallery(float radius);
/// Rungs up from the origin, seen from +z.
shapes::Shape Rungs(float height);

/// Upright boards or sheets of uneven tone, standing about the origin and seen from +z.
shapes::Shape Boarding(glm::vec2 size, float board, const shapes::Finish& finish);
/// Four walls of it round a floor of `size.x` by `size.z`.
shapes::Shape Boarded(glm::vec3 size, float board, const shapes::Finish& finish);
/// With runs of rust down it.
shapes::Shape Rusted(const shapes::Shape& shape, float strength = 0.6f);

}  // namespace art::places
