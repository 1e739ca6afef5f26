#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace game {

/// Plays one of `takes` at random. There may be none, and the one drawn may be gone.
inline void PlayOneOf(const std::vector<engine::Ref<engine::AudioSource>>& takes) {
  if (takes.empty()) return;
  if (const auto take = engine::Dice().Pick(takes)) take->Play();
}

}  // namespace game
