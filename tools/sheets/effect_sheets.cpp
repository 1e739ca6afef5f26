/*
 * Draws contact sheets of particle effects. Each sheet is a static object that enters itself in
 * the list when constructed, and its function draws only when main calls it. Four of the sheets
 * hand Strips a list of subjects and moments, and Strips films each subject as a row of its own.
 * The weather sheet takes single pictures from one fixed camera instead, so whatever a picture
 * needs has to be placed before its turn comes.
 */
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "scenes/templates/effects.h"
#include "tools/sheets/sheet.h"

namespace sheets {
namespace {

using namespace art::studio;
using namespace engine;
namespace effects = game::scenes::effects;

// The sun direction leans towards negative z, the side on which the weather sheet places its
// effects, so the light stands behind them.
const Lighting::Look kNight{.towardSun = {0.25f, 0.22f, -1},
                            .sun = Rgb(0x8ea4c8),
                            .skyAmbient = Rgb(0x45526c),
                            .groundAmbient = Rgb(0x20242c),
                            .zenith = Rgb(0x0a1224),
                            .horizon = Rgb(0x34445c),
                            .clouds = 0.35f,
                            .stars = 1,
                            .sunGlow = 0.4f,
                            .sunDisc = 4};

struct Subject {
  std::string name;
  Template effect;
  /// Where it is above the ground, and how many metres its pictures show.
  float height, span;
};

Image Strips(const std::vector<Subject>& subjects, const std::vector<float>& times) {
  std::vector<Tile> rows;
  for (const auto& [name, effect, height, span] : subjects) {
    Instantiate(effect, {0, height, 0});
    // The camera aims at the effect itself or at 0.35 of the span, whichever is higher. An
    // explosion at height 0 with a span of 8 is aimed at 2.8, which leaves more room above the
    // ground than below it; near blood at 1.3 with a span of 1.5 would get only 0.525, so 1.3
    // holds.
    const Shot shot{.size = {220, 200},
                    .backdrop = Backdrop::Outdoors,
                    .pitch = 6,
                    .target = {0, std::max(height, span * 0.35f), 0},
                    .span = span};
    rows.push_back({name, FilmScene(shot, times)});
  }
  return Grid(rows, 1);
}

// Joins flash and smoke into one effect that can be filmed as a single subject. Both are started
// by hand here, the flash by activating it and the smoke by playing its particle system. The turn
// of 150 degrees is on a child, so it holds relative to whatever pose the root is given.
Ref<GameObject> Gunshot() {
  const Ref<GameObject> muzzle = GameObject::Create("Muzzle");
  const Ref<GameObject> barrel = muzzle->AddChild("Barrel");
  barrel->SetLocalEuler({0, 150, 0});
  Instantiate(effects::MuzzleFlash, barrel)->SetActive(true);
  Instantiate(effects::MuzzleSmoke, barrel)->Get<ParticleSystem>()->Play();
  return muzzle;
}

const Sheet kWounds("effects_wounds", [] {
  return Strips({{"near blood", effects::NearBlood, 1.3f, 1.5f},
                 {"far blood", effects::FarBlood, 1.3f, 3},
                 {"head shot", effects::HeadShot, 1.7f, 3},
                 {"fatal", effects::Fatal, 1.3f, 3},
                 {"stun", effects::Stun, 1.9f, 1.5f}},
                {0.03f, 0.07f, 0.12f, 0.2f, 0.3f, 0.45f, 0.65f});
});

const Sheet kImpacts("effects_impacts", [] {
  return Strips({{"dust", effects::Dust, 0, 2.5f},
                 {"thud", effects::Thud, 0, 6},
                 {"debris", effects::Debris, 0.5f, 4},
                 {"explosion", effects::Explosion, 0, 8},
                 {"acid", effects::AcidBurst, 0, 8}},
                {0.03f, 0.1f, 0.2f, 0.35f, 0.55f, 0.9f, 1.4f});
});

const Sheet kGunfire("effects_gunfire", [] {
  return Strips({{"gunshot", Gunshot, 1.5f, 0.6f}},
                {0.02f, 0.05f, 0.08f, 0.12f, 0.17f, 0.25f, 0.35f});
});

const Sheet kLasting("effects_lasting", [] {
  return Strips({{"fire", effects::Fire, 0, 4},
                 {"smoke", effects::Smoke, 0, 6},
                 {"column", effects::SmokeColumn, 0, 30},
                 {"steam", effects::Steam, 0.8f, 3},
                 {"fuse", effects::FuseSparks, 1.5f, 1.5f}},
                {0.2f, 0.5f, 1, 1.5f, 2, 3, 4});
});

const Sheet kWeather("effects_weather", [] {
  std::vector<Tile> tiles;
  // Adds one picture to the tiles. Nothing in here removes what the caller placed beforehand,
  // which is how the last picture gets its fire and lights.
  auto add = [&](std::string name, const Template& weather, const Lighting::Look& look) {
    Instantiate(weather, {0, 0, -14});
    // Half a second passes before the picture, so that particles have time to appear and spread.
    Run(0.5f);
    tiles.push_back({std::move(name), Take({.size = {800, 450},
                                            .backdrop = Backdrop::Outdoors,
                                            .look = look,
                                            .fieldOfView = 35,
                                            .eye = Pose{{0, 2.2f, 0}, Euler({2, 180, 0})}})});
  };
  add("rain", effects::Rain, {.sun = Rgb(0x80848c), .horizon = Rgb(0x848c94), .clouds = 0.95f});
  add("snow", effects::Snow, {.sun = Rgb(0xc8ccd8), .horizon = Rgb(0xa8b4c4), .clouds = 0.8f});
  add("mist", effects::Mist, kNight);
  // These three belong to the embers picture, so they must come after the mist has been taken and
  // before the last call of add.
  Instantiate(effects::Fire, {-3, 0, -12});
  // The lambda calls the effect with no arguments, which gives Instantiate the plain kind of
  // function it takes as a template.
  Instantiate([] { return effects::Searchlight(); }, {14, 5, -40}, Euler({-15, -80, 0}));
  Instantiate([] { return effects::LampGlow(); }, {5, 3, -18});
  add("embers, fire and lights", effects::Embers, kNight);
  return Grid(tiles, 2);
});

}  // namespace
}  // namespace sheets
