/*
 * Makes the templates for barrels, the reward crate and thrown missiles. A call here only sets up
 * the recipe; the objects come into being when the template is run. The two barrels share one
 * builder and differ in model, range, burst and sound. Colliders sit around the object's middle,
 * while AddStanding shifts model and shadow down to the base. Arc supplies the curve of a
 * missile's flight.
 */
#include "scenes/templates/props.h"

#include <array>

#include "enemies/props/barrel.h"
#include "enemies/props/crate.h"
#include "enemies/props/reward_text.h"
#include "enemies/props/throw_object.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/templates/creature_parts.h"
#include "scenes/templates/effects.h"
#include "scenes/templates/field_sounds.h"

namespace game::scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

struct MissileKind {
  const char* model;
  /// Far wider than the model, or nobody could hit it in flight.
  float hitRadius;
  float scale;
  /// Where its arc ends. Flights sink 2 m, and this brings each back up to the player's face.
  float arcEnd;
};

/// By Missile.
constexpr std::array<MissileKind, 4> kMissiles{{
    {"props/thrown_skull", 0.5f, 1.3f, 0.75f},
    {"props/thrown_brick", 0.5f, 1.3f, 0.75f},
    {"props/thrown_axe", 0.5f, 1.1f, 0.6f},
    {"props/thrown_wheel", 0.7f, 1, -0.15f},
}};

/// A child of `root` whose y axis points up when `root` is pitched as a barrel is.
Ref<GameObject> AddUpright(Ref<GameObject> root) {
  // Undoes the root's pitch: kPitch there and -kPitch here are turns about the same axis and
  // cancel out.
  const auto upright = root->AddChild("Upright");
  upright->SetLocalEuler({-Barrel::kPitch, 0, 0});
  return upright;
}

/// Stands `model`, with its shadow, so that `parent` is halfway up it.
Ref<GameObject> AddStanding(Ref<GameObject> parent, const char* model, float height) {
  // For a 0.95 m barrel the base lies 0.475 m below the parent, and the shadow, sized 1.4 * 0.95 =
  // 1.33, lies there with it.
  const auto base = parent->AddChild("Model", {0, -height / 2, 0});
  engine::AddModel(base, model)->rim = 0.4f;
  AddShadow(base, 1.4f * height);
  return base;
}

// The returned template keeps `model` as a bare pointer, so pass a string literal or text that
// lives as long. The sound's name is copied into a std::string.
engine::Template ExplosiveBarrel(const char* model, float range, engine::Template burst,
                                 const char* sound) {
  constexpr float kHitRadius = 0.4f;
  // Made once and then copied into each barrel. `burst` is moved from here, so nothing further
  // down may use the parameter.
  const engine::Template explosion =
      [burst = WithSound(std::move(burst), {.name = sound, .reach = kEarshot}, kExplosionSeconds)] {
        const auto root = GameObject::Create("Barrel blast");
        // The blast is set upright as the barrel is, then lowered by half the height, so that the
        // burst starts at the barrel's foot and not at its middle.
        engine::Instantiate(burst, AddUpright(root))->SetLocalPosition({0, -kBarrelHeight / 2, 0});
        // The burst removes its own object after the same time, but not this root above it.
        engine::Destroy(root, kExplosionSeconds);
        return root;
      };
  return [=] {
    const auto root = GameObject::Create("Barrel");
    const auto barrel = root->Add<Barrel>();
    barrel->Range = range;
    barrel->ExplodeTemplate = explosion;
    const auto upright = AddUpright(root);
    upright->Add<engine::CapsuleCollider>(kHitRadius, kBarrelHeight + kHitRadius);
    AddStanding(upright, model, kBarrelHeight);
    return root;
  };
}

Ref<GameObject> RewardLabel() {
  const auto root = kit::Canvas("Reward");
  const auto label = root->Add<RewardText>();
  label->spriteRenderer = kit::Picture(root, {.at = {-48, 0}, .size = {84, 84}});
  label->textMesh = kit::Heading(root, {.at = {4, 0},
                                        .size = 68,
                                        .align = kit::Align::Left,
                                        .color = kit::kCream,
                                        .outlined = true});
  return root;
}

}  // namespace

engine::Template PetrolBarrel() {
  return ExplosiveBarrel("props/barrel_petrol", 6, effects::Explosion, "explosion");
}

engine::Template AcidBarrel() {
  return ExplosiveBarrel("props/barrel_acid", 8, effects::AcidBurst, "acid_burst");
}

engine::Template RewardCrate() {
  return [] {
    const auto root = GameObject::Create("Crate");
    const auto crate = root->Add<Crate>();
    crate->ExplodeFXTemplate =
        WithSound(effects::Debris, {.name = "crate_break", .reach = kEarshot});
    crate->RewardTextTemplate = RewardLabel;
    root->Add<engine::BoxCollider>(Vec3(kCrateSize));
    AddStanding(root, "props/crate", kCrateSize);
    return root;
  };
}

engine::Template Projectile(Missile missile) {
  // A missile beyond the table throws here, as the template is made and not when it is run. The
  // reference stays valid inside the template because kMissiles has static storage.
  return [&kind = kMissiles.at(size_t(missile))] {
    const auto root = GameObject::Create("Projectile");
    const auto projectile = root->Add<ThrowObject>();
    projectile->animationCurve = Arc(0.45f, kind.arcEnd);
    projectile->DestroyParticle = WithSound(effects::Debris, {.name = "shatter"});
    AddFieldSound(root, {.name = "throw"})->playOnEnable = true;
    // A child of its own, so that the scale does not reach the collider on the root.
    projectile->Object = root->AddChild("Model");
    projectile->Object->SetLocalScale(Vec3(kind.scale));
    engine::AddModel(projectile->Object, kind.model)->rim = 1;
    root->Add<engine::SphereCollider>(kind.hitRadius);
    return root;
  };
}

engine::Curve Arc(float peak, float end) {
  constexpr int kSteps = 8;
  engine::Curve arc;
  for (int step = 0; step <= kSteps; ++step) {
    const float t = float(step) / kSteps;
    // The first term is 0 at both ends and `peak` at t = 0.5; the second climbs evenly to `end`. A
    // skull, with peak 0.45 and end 0.75, is at 0.45 + 0.375 = 0.825 halfway and at 0.75 at the
    // end. Eight steps give nine keys, both ends included.
    arc.AddKey(t, 4 * peak * t * (1 - t) + end * t);
  }
  return arc;
}

}  // namespace game::scenes
