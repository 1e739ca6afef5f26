/*
 * Describes a marsh at night, with green lamps, mist and a strong tail lamp. It sets no `direct`,
 * so BuildMission skips that step.
 */
#include "scenes/levels/dressing.h"
#include "scenes/levels/places.h"
#include "scenes/templates/effects.h"

namespace game::scenes {
namespace {

using engine::Rgb;

void Dress(const Stage& stage) {
  // Replaces LightUp's default lamp colour; the fires, blazes and smoke do not take it.
  LightUp(stage, Rgb(0x60ffa8));
  HangOnPoints(stage, "Mist", effects::Mist);
  AddTailLamp(stage, Rgb(0xfff0dc), 0.55f);
}

}  // namespace

// The light stands about 9 degrees above the horizon in the direction the player faces, so its
// disc can be seen during play.
Level Marsh() {
  return {.scenery = "places/marsh",
          .lighting = {.towardSun = {-0.17f, 0.165f, -1},
                       .sun = Rgb(0x9cc0e0),
                       .skyAmbient = Rgb(0x3c546c),
                       .groundAmbient = Rgb(0x202e30),
                       .zenith = Rgb(0x040a18),
                       .horizon = Rgb(0x24444f),
                       .clouds = 0.3f,
                       .stars = 1,
                       .hazeStart = 36,
                       .hazeEnd = 190,
                       .sunGlow = 0.4f,
                       .sunDisc = 4.6f},
          .ambience = "ambience_marsh",
          .dress = Dress};
}

}  // namespace game::scenes
