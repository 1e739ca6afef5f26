#pragma once

#include "art/workshop/shapes/shape.h"
#include "engine/assets/model.h"
#include "foundation/tables/gun_data.h"

// Guns and hands are measured in centimetres. A gun points along +z with its bore at y = 0 and its
// grip near z = 0. The player sees its left side, toward -x.
namespace art::arsenal {

inline constexpr int kGunCount = game::GunData::GetGunCount();
inline constexpr float kCentimetre = 0.01f;

/// How a gun cycles and is loaded.
enum class Mechanism { Slide, Bolt, Pump, Rotor, Rocket };

/// What a shot moves: a slide, a bolt, a pump or a cluster of barrels.
struct Action {
  shapes::Shape shape;
  /// Its pivot, and where a hand takes hold of it.
  glm::vec3 at{0};
  glm::vec3 travel{0};
  glm::vec3 swing{0};
};

/// What a reload changes: a magazine, a drum, a shell or a rocket.
struct Feed {
  shapes::Shape shape;
  /// Its pivot, and where a hand takes hold of it.
  glm::vec3 at{0};
  /// The move that frees it.
  glm::vec3 pull{0, -9, 0};
};

enum class Grip {
  /// Round an upright grip, with a finger on the trigger.
  Trigger,
  /// Round an upright grip or a magazine.
  Fist,
  /// Round the other hand.
  Cup,
  /// Under a fore-end.
  Cradle,
};

struct Hold {
  Grip grip = Grip::Trigger;
  /// The middle of what is held.
  glm::vec3 at{0};
  /// Degrees by which its top leans forward.
  float rake = 0;
};

struct Gun {
  shapes::Shape body;
  Mechanism mechanism = Mechanism::Bolt;
  Action action;
  Feed feed;
  glm::vec3 muzzle{0};
  /// Where spent cases leave. Zero for a gun that has none.
  glm::vec3 eject{0};
  Hold right;
  Hold left;
  /// The strength of the recoil; 1 is a submachine gun's.
  float kick = 1;
  /// Where it is carried, from the eye.
  glm::vec3 carry{21, -11, 63};
};

/// `id` is from 1 to kGunCount.
Gun MakeGun(int id);

/// The gun by itself, in metres, with the point "Muzzle".
engine::Model Bare(const Gun& gun);

}  // namespace art::arsenal
