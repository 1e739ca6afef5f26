#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158f;

/// The ease-in of each family, in the order of Ease. Its other two curves are mirrored from it.
constexpr std::array<float (*)(float), 6> kEaseIns{
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
};

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  const auto in = kEaseIns[(int(ease) - 1) / 3];
  switch ((int(ease) - 1) % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace engine
