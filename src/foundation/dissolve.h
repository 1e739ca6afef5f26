#pragma once

namespace game {

/// The "_DissolvePower" of a model that has burnt away, and the width of its burning edge.
inline constexpr float kGonePower = 0.2f;
inline constexpr float kBurningEdge = -0.05f;

/// The "_DissolvePower" of a model that is whole at a `sliceAmount` of 0 and burns as that falls.
constexpr float DissolvePower(float sliceAmount) { return 0.65f + sliceAmount * 0.7833269f; }

}  // namespace game
