#pragma once

#include "art/places/tools/landscape.h"

// What stands beside a railway. Shapes stand on the origin and face +z.
namespace art::places {

/// Places on the land, joined by straight lines.
using Route = std::vector<glm::vec2>;

/// Places about `pitch` apart along a route, with both its ends.
Route Paced(const Route& route, float pitch);

/// A wire that hangs `sag` below the straight line.
shapes::Shape Wire(glm::vec3 from, glm::vec3 to, float sag, float radius = 0.012f);

/// Poles some 22 m apart, with one at each corner of the route.
void RunTelegraph(Landscape& land, const Route& route);

enum class Fencing { Rails, Pickets, Wire };
/// Weathered, and broken here and there.
void RunFence(Landscape& land, const Route& route, Fencing fencing, uint32_t wood = 0x6f5f4a);

/// A semaphore at danger. Its lamp is at kSignalLamp.
shapes::Shape Signal();
inline constexpr glm::vec3 kSignalLamp{0.32f, 5.3f, 0.2f};
/// A burnt-out army lorry, 6 m long.
shapes::Shape WreckedLorry(uint32_t paint = 0x55583c);
/// A farm cart with a wheel off, 3 m long.
shapes::Shape BrokenCart();
/// Three crossed girders, chest high.
shapes::Shape TankTrap();
shapes::Shape SleeperStack();
/// A dull drum, not to be taken for one that explodes.
shapes::Shape Drum(uint32_t paint = 0x4b5350);
shapes::Shape PackingCase(glm::vec3 size, uint32_t wood = 0x80694a);

}  // namespace art::places
