/*
 * Stretches objects once, at Start, by the ratio of this screen's aspect to the reference one.
 */
#include "mission/display/screen_fit.h"

#include "engine/core/screen.h"
#include "foundation/global.h"

namespace game {

float Scale::ScalelocalScale(float x) {
  // With a 4:3 reference, a 16:9 screen gives 1.78 / 1.33, so a scale of 1 becomes about 1.33.
  return x * (engine::screen::Aspect() / (float(Global::WIDTH) / float(Global::HEIGHT)));
}

void Scale::Start() {
  const engine::Vec3 scale = Owner()->LocalScale();
  Owner()->SetLocalScale({ScalelocalScale(scale.x), ScalelocalScale(scale.y), scale.z});
}

void ScaleOnlyX::Start() {
  const engine::Vec3 scale = Owner()->LocalScale();
  Owner()->SetLocalScale({ScalelocalScale(scale.x), scale.y, scale.z});
}

}  // namespace game
