/*
 * Turns health, armour and experience into fractions and hands them to Draw, which sizes and
 * places the fill, and formats the figures as text.
 */
#include "mission/result/result_bar.h"

#include <cmath>

#include <fmt/format.h>

#include "foundation/global.h"

namespace game {
namespace {

constexpr float kThick = 1.7f;
constexpr float kThin = 1;

void Draw(engine::Ref<engine::GameObject> fill, float fraction, float y, float thickness) {
  fraction = engine::Clamp01(fraction);
  // The picture scales about its centre, so the centre moves by half the filled width to hold the
  // left edge still. At a fraction of 0.5 it sits at -34 + 67 = 33 and the fill spans -34 to 100.
  fill->SetLocalPosition({kResultBarLeft + fraction * kResultBarWidth / 2, y, -1});
  fill->SetLocalScale({fraction, thickness, 1});
}

}  // namespace

void DrawHealthBar(engine::Ref<engine::GameObject> fill, float health) {
  Draw(fill, health / 100, 6, kThick);
}

void DrawArmorBar(engine::Ref<engine::GameObject> fill, float armor, float maximum) {
  // A maximum of 0 gives an empty bar instead of a division by zero.
  Draw(fill, maximum > 0 ? armor / maximum : 0, 6, kThin);
}

void DrawExperienceBar(engine::Ref<engine::GameObject> fill) {
  DrawExperienceBar(fill, Experience::Stored());
}

void DrawExperienceBar(engine::Ref<engine::GameObject> fill, const Experience& shown) {
  Draw(fill, float(shown.InLevel()) / shown.ForNextLevel(), 9, shown.level == 1 ? kThin : kThick);
}

std::string OutOf(float value, float full) {
  constexpr float kHundredths = 100;
  float shown = std::round(value * kHundredths) / kHundredths;
  // For 99.996 of 100 the rounding gives 100, so the value is cut down to 99.99 instead.
  if (value < full && shown >= full) shown = std::floor(value * kHundredths) / kHundredths;
  return fmt::format("{:g}/{:g}", shown, full);
}

int ExpInLevel() { return Experience::Stored().InLevel(); }

}  // namespace game
