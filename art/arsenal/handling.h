#pragma once

#include <vector>

#include "art/arsenal/gun.h"
#include "art/workshop/shapes/motion.h"

namespace art::arsenal {

// The bones of a held gun, under the one that carries it all.
inline constexpr const char* kAction = "Action";
inline constexpr const char* kFeed = "Feed";
inline constexpr const char* kCase = "Case";
inline constexpr const char* kLeftHand = "LeftHand";

/// "Idle", "Shot", "Shot1" and "Reload", which lasts one second. Moves are in centimetres.
std::vector<shapes::Motion> Handling(const Gun& gun);

}  // namespace art::arsenal
