/*
 * Tweens an object's scale and passes the next task through WhileAlive, so that it depends on the
 * component's life.
 */
#include "mission/display/pulse.h"

#include "engine/tween/tween.h"

namespace game {

void PulseTo(engine::Component& component, float scale, float time, engine::Task next,
             engine::Ease ease) {
  engine::tween::ScaleTo(component.Owner(), engine::Vec3(scale),
                         {.time = time, .ease = ease, .onComplete = component.WhileAlive(next)});
}

}  // namespace game
