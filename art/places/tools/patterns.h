#pragma once

#include <glm/glm.hpp>

// Numbers that vary over the land, for shaping and painting it. A place on it is x and z.
namespace art::places {

/// From about -1 to 1, in swells `size` across.
float Swell(glm::vec2 at, float size);
/// As Swell, with finer swells upon it.
float Rough(glm::vec2 at, float size);
/// From 0 in valleys to about 1 along sharp crests that lie `size` apart.
float Crests(glm::vec2 at, float size);
/// 1 in patches `size` across that take up about the share `cover` of the land, and 0 between.
float Patches(glm::vec2 at, float size, float cover = 0.5f);
/// From -1 to 1, and unlike that of any neighbouring place.
float Speckle(glm::vec2 at);
/// Eases from 0 where `value` is `from` to 1 where it is `to`, which may be the smaller.
float Ramp(float value, float from, float to);

/// How far a place lies outside the fan that the dead cross to reach the train; negative inside.
float FromLanes(glm::vec2 at);
/// 0 in the lanes and beside the track, rising to 1 within `distance` of them. Hills are multiplied
/// by it.
float Wild(glm::vec2 at, float distance = 12);

}  // namespace art::places
