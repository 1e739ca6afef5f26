#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/roster.h"

namespace engine {

/// A scene's sky, sun and haze. One is live at a time; with none, models are lit as in a studio.
class Lighting : public Rostered<Lighting> {
 public:
  struct Look {
    Vec3 towardSun{0.6f, 0.35f, -0.7f};
    Color sun = Rgb(0xffd2a0);
    Color skyAmbient = Rgb(0x78879c);
    Color groundAmbient = Rgb(0x463c30);
    Color zenith = Rgb(0x4a6278);
    Color horizon = Rgb(0xb8a898);
    /// From 0 to 1.
    float clouds = 0.5f;
    float stars = 0;
    /// The haze takes the sky's colour between these distances.
    float hazeStart = 35;
    float hazeEnd = 160;
    /// How strongly the sun colours the sky and the haze around it, from 0 to 1.
    float sunGlow = 0.8f;
    /// The width of its disc in degrees; 0 hides it. Among stars it is drawn as the moon.
    float sunDisc = 2.6f;
    /// Still scenery casts shadows on what is within this reach of this point.
    Vec3 shadowCentre{0, 0, -20};
    float shadowReach = 55;
  };

  Look look;

  Lighting() = default;
  explicit Lighting(const Look& look) : look(look) {}
};

/// Lights the models around its object. Only the few that matter most are drawn.
class PointLight : public Rostered<PointLight> {
 public:
  Color color = kWhite;
  float intensity = 1;
  float range = 8;
};

}  // namespace engine
