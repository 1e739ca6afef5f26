/*
 * Keeps the sign invisible until Show plays one alarm and queues the whole blink at once.
 */
#include "mission/hud/alert_show.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "foundation/sounds.h"

namespace game {
namespace {

constexpr float kBlinkAlphas[] = {1, 0.4f, 1, 0.4f, 1, 0.4f, 0};
constexpr float kBlinkInterval = 0.4f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void AlertShow::OnCreate() { engine::tween::FadeTo(Owner(), 0, {.time = 0}); }

void AlertShow::Show() {
  // A copy, so that Sounds itself keeps its empty entries.
  auto alarms = Sounds;
  std::erase_if(alarms, std::logical_not());
  PlayOneOf(alarms);

  for (int i = 0; i < std::ssize(kBlinkAlphas); ++i) {
    // Fade i starts at i * 0.4 s; the last, to 0, starts at 2.4 s and ends at 2.7 s.
    engine::tween::FadeTo(Owner(), kBlinkAlphas[i],
                          {.time = kFadeSeconds, .delay = i * kBlinkInterval});
  }
}

}  // namespace game
