#pragma once

#include <cstdint>

namespace engine {

/// What an object belongs to, from 0 to 31. Cameras and rays choose by layer.
using Layer = uint8_t;
using LayerMask = uint32_t;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << layers) | ... | 0);
}

/// Where new objects are, and what cameras see and rays hit unless told otherwise.
inline constexpr Layer kWorldLayer = 0;
inline constexpr LayerMask kWorldMask = MaskOf(kWorldLayer);

}  // namespace engine
