#pragma once

#include "art/cast/figure.h"

namespace art::cast {

struct LivingFace {
  sculpt::Paint skin;
  sculpt::Paint hair;
  uint32_t iris = 0x4a6a80;
  /// From 0 to 1: how heavy the jaw, brow and nose are.
  float rugged = 0.6f;
  /// How far the corners of the mouth are drawn up, and the inner ends of the brows down, from -1
  /// to 1.
  float smile = 0;
  float frown = 0.4f;
  uint32_t lips = 0xb0705e;
  float stubble = 0;
};

/// A head with its neck, eyes, eyebrows and cropped hair. The clay is in the head's space.
sculpt::Clay& AddHead(Figure& figure, const LivingFace& face);

/// `length` is how far it hangs below the chin.
void Beard(Figure& figure, sculpt::Paint hair, float length);
/// `sweep` is how far its ends stand out, and turn up.
void Moustache(Figure& figure, sculpt::Paint hair, float sweep);

}  // namespace art::cast
