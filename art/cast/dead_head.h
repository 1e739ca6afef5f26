#pragma once

#include "art/cast/figure.h"

namespace art::cast {

struct DeadFace {
  sculpt::Paint skin;
  uint32_t eyes = 0xffe070;
  /// 1 is a skull with skin on; below 0 it is bloated.
  float gaunt = 0.6f;
  /// How far the mouth hangs open, and how wide it is, as shares of the usual.
  float gape = 1;
  float grin = 1;
  bool hasNose = false;
  bool hasBothEyes = true;
  /// Above 0 the ears are pointed, and this long.
  float ears = 0;
  /// Above 0 the teeth are pointed, and the longest this long.
  float fangs = 0;
  bool drools = true;
};

/// A neck, and the stump that is left when the head is shot off.
void AddDeadNeck(Figure& figure, sculpt::Paint skin);

/// The head and neck of a zombie, with its eyes and teeth. The clay is in the head's space.
sculpt::Clay& AddHead(Figure& figure, const DeadFace& face);

}  // namespace art::cast
