/*
 * Describes a level whose intro is filmed in three parts and whose outro blows up the rock.
 * Cutting returns the scenery, light and sound with Dress and Shoot, and Shoot fills a script with
 * the three films and the rockfall. AddRockfall assembles the blast from models, sounds, waiting
 * particles and a shaken camera, and showing its small stones sets off the explosions. Two
 * constants hold the place of the blast, so that fuse, camera and explosions agree on it.
 */
#include "engine/animation/animator.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"
#include "mission/cutscenes/props.h"
#include "mission/props/prop_effects.h"
#include "scenes/levels/dressing.h"
#include "scenes/levels/places.h"
#include "scenes/levels/staging/director.h"
#include "scenes/sounds.h"
#include "scenes/templates/effects.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Rgb;
using engine::Vec3;

constexpr Vec3 kRockfall{0, 0, 43.5f};
// Counted from kRockfall, not from the level's origin: together they make (0, 0.7, 37.5).
constexpr Vec3 kCharge{0, 0.7f, -6};

/// Sets off the charges at the moment that its object is shown.
class Detonator : public engine::Component {
 public:
  void OnEnable() override {
    // The first blast is where the fuse burns, and the other two are higher up, to either side,
    // and 5 closer to the rockfall's middle.
    for (const Vec3 at : {kCharge, Vec3(2, 1.5f, -1), Vec3(-2, 2.5f, -1)}) {
      const auto blast = effects::Explosion();
      // The blasts are not made children of the stones, so the rockfall's place is added to each
      // offset. Each showing of the object creates three new ones.
      blast->SetLocalPose({.position = kRockfall + at, .scale = Vec3(1.5f)});
    }
  }
};

void Dress(const Stage& stage) {
  LightUp(stage);
  AddTailLamp(stage, Rgb(0xfff0dc), 0.14f);
  HangOnPoints(stage, "Signal", [] { return effects::LampGlow(Rgb(0xff4028), 1.2f); });
}

/// The outro's camera, with a jolt in it for the blast.
Ref<engine::Animator> ShakenFilm(const Stage& stage) {
  constexpr float kBlastAt = 2, kBetweenJolts = 0.06f;
  constexpr int kJolts = 14;
  // The keys up to and including the blast are all at rest, so the camera does not stir before 2
  // seconds.
  engine::ObjectClip shake{.name = "Shake", .keys = {{0}, {kBlastAt - kBetweenJolts}, {kBlastAt}}};
  for (int jolt = 1; jolt <= kJolts; ++jolt) {
    // Odd jolts push one way and even ones back, weaker each time: about 0.279 at the first,
    // -0.257 at the second and 0 at the fourteenth. The camera thus comes to rest at 2.84 seconds.
    const float force = (jolt % 2 ? 0.3f : -0.3f) * float(kJolts - jolt) / kJolts;
    shake.keys.push_back({kBlastAt + kBetweenJolts * float(jolt), Vec3(0.5f, 1, 0) * force});
  }
  // The cut at 1.3 comes before the blast at 2, so the jolts fall in the second shot, which has no
  // dolly to blur them.
  const auto film =
      Film(stage,
           {// The fuse burns down.
            {.from = {{1.9f, 1.1f, 33}}, .dolly = {-0.4f, 0, 1}, .lookAt = {kRockfall + kCharge}},
            {.at = 1.3f, .from = {{-5, 3.4f, 21}}, .lookAt = {{0, 3.6f, 44}}, .fieldOfView = 40}});
  // The sparks hang from the film's object, which the animator shakes. They are timed to go at the
  // blast, before the first jolt could carry them along.
  const auto fuse = effects::FuseSparks();
  fuse->SetParent(film);
  fuse->SetLocalPose({.position = kRockfall + kCharge, .scale = Vec3(2)});
  fuse->Add<DestroyAfterTime>()->time = kBlastAt;

  const auto animator = film->Add<engine::Animator>(engine::ObjectRig({shake}));
  animator->Drive(film);
  // This must be the name given to the clip above.
  animator->Play("Shake");
  return animator;
}

// Creates an effect that waits: with `playOnEnable` off, showing it does not start it, and whoever
// holds the result has to play it. The effect's top object must carry the particle system, because
// it is looked up there.
Ref<engine::ParticleSystem> Unlit(Ref<GameObject> parent, const engine::Template& effect, Vec3 at) {
  const auto object = effect();
  object->SetParent(parent);
  object->SetLocalPose({.position = at, .scale = Vec3(1.6f)});
  const auto particles = object->Get<engine::ParticleSystem>();
  particles->playOnEnable = false;
  return particles;
}

Ref<TunelExplosion> AddRockfall(const Stage& stage) {
  const auto site = stage.scenery->AddChild("Rockfall", kRockfall);
  const auto blast = site->Add<TunelExplosion>();
  blast->BigStones = site->AddChild("Big stones");
  engine::AddModel(blast->BigStones, "places/rockfall");

  blast->SmallStones = site->AddChild("Small stones");
  // Hidden before the detonator and the sounds are added. On an object that is shown they would go
  // off here, during the setup, instead of when the stones appear.
  blast->SmallStones->SetActive(false);
  engine::AddModel(blast->SmallStones, "places/blasted_rock");
  blast->SmallStones->Add<Detonator>();
  for (const char* sound : {"explosion", "rockfall"})
    AddSound(blast->SmallStones, sound, {.playOnEnable = true});

  // These places count from the rockfall: the fire stands at (3.4, 0.4, 41.5) in the level.
  blast->Fire = Unlit(site, effects::Fire, {3.4f, 0.4f, -2});
  blast->Smoke = Unlit(site, effects::Smoke, {-3, 0.5f, 0});
  // The animator sits on the film's own object, so this one reference gives the blast both the
  // outro's camera and its shake.
  blast->CameraShake = ShakenFilm(stage);
  return blast;
}

void Shoot(const Stage& stage) {
  const auto script = Direct<IntroOutroMap1>(
      stage,
      {.map = 1, .introLineAt = 5.2f, .introChase = {.from = -44, .to = -12, .furthest = 3.6f}});
  // The train bursts from the tunnel, the hero watches the dead follow, and the way is blocked.
  script->cameraIntro = Film(
      stage, {{.from = {{-4.8f, 1.1f, 1}}, .dolly = {0, 0.5f, 0}, .lookAt = OnTrain({0, 3, 22})}});
  script->cameraIntro2 = Film(stage, {{.from = OnTrain({0.9f, 2.9f, 3.8f}),
                                       .lookAt = OnTrain({0.3f, 1.4f, -20}),
                                       .fieldOfView = 40}});
  // This film has a cut at 3.2. Until then the camera rises 2.6 and moves 6 closer to the
  // rockfall, and after it the view is placed and aimed from the train.
  script->cameraIntro3 = Film(stage, {{.from = {{-5, 2, 17}},
                                       .dolly = {0.4f, 2.6f, 6},
                                       .lookAt = {{0, 3.6f, 44}},
                                       .fieldOfView = 40,
                                       .sway = 0.2f},
                                      {.at = 3.2f,
                                       .from = OnTrain({-1.9f, 2.6f, -3.8f}),
                                       .dolly = {0.9f, 0, 0.9f},
                                       .lookAt = OnTrain({0, 2.4f, 1})}});
  // The outro's film is not set here as the intro's are, because it comes inside the rockfall as
  // its CameraShake.
  script->outro = AddRockfall(stage);
}

}  // namespace

Level Cutting() {
  // The sun stands low, 0.3 up against about 0.93 along the ground, so on level ground a shadow is
  // some three times as long as the thing that casts it. It comes from the side of negative x, so
  // shadows fall mostly across the line.
  return {.scenery = "places/cutting",
          .lighting = {.towardSun = {-0.88f, 0.3f, 0.3f},
                       .sun = Rgb(0xffb878),
                       .skyAmbient = Rgb(0x6c7898),
                       .groundAmbient = Rgb(0x54443a),
                       .zenith = Rgb(0x5470b0),
                       .horizon = Rgb(0xffb48c),
                       .clouds = 0.38f,
                       .hazeStart = 40,
                       .hazeEnd = 1100,
                       .shadowCentre = {0, 0, -10},
                       .shadowReach = 64},
          .ambience = "ambience_wind",
          .dress = Dress,
          .direct = Shoot};
}

}  // namespace game::scenes
