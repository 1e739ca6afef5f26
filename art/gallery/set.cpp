/*
 * Builds a scene in the shared studio and turns it into one graded picture. The constructor places
 * the scenery and lights it, since figures take their ground height from its model. Figures, lamps
 * and effects come next, then Settle if smoke has to build up. Photograph comes last, because it
 * clears the studio once it has its image.
 */
#include "art/gallery/set.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "scenes/levels/dressing.h"

namespace art::gallery {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr glm::ivec2 kSize{1120, 700};
constexpr float kRailTop = 0.17f;
constexpr float kSettlingSeconds = 5;
// Horde deals these out in turn: 1 to 4 come twice in nine, 6 once, and no number follows itself,
// even where the list wraps.
constexpr std::array kWalkers = {1, 2, 4, 3, 1, 6, 2, 3, 4};
/// Steps of this size cover a square evenly, with no rows to be seen.
constexpr Vec2 kScatter{0.7549f, 0.5698f};

/// A little more contrast, and darker corners, as a lens would leave them.
engine::Image Developed(engine::Image image) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Measured in fractions of kSize, so the image must have that size. The distance is 0 at the
      // centre and about 0.71 in a corner, where white drops from 255 to about 148.
      const float out = glm::distance(Vec2(x, y) / Vec2(kSize), Vec2(0.5f));
      const Vec3 raw = Vec3(image.At(x, y)) / 255.f;
      const Vec3 graded = glm::mix(raw, glm::smoothstep(0.f, 1.f, raw), 0.25f);
      image.At(x, y) = {graded * (255 - 120 * glm::smoothstep(0.35f, 0.8f, out)), 255};
    }
  }
  return image;
}

Set::Figure Frozen(const std::string& model, const studio::Placing& placing) {
  const auto renderer = studio::Place(model, placing);
  // Holds the figure at the moment given in its placing while Settle runs the studio.
  renderer->animator->speed = 0;
  return renderer->Owner();
}

}  // namespace

Set::Set(const std::string& place, const engine::Lighting::Look& look, engine::Color lamps) {
  const auto scenery = studio::Place("places/" + place);
  scenery->isStill = true;
  stage_.scenery = scenery->Owner();
  stage_.scenery->Add<engine::Lighting>(look);
  game::scenes::LightUp(stage_, lamps);
}

Set::Figure Set::Cast(const std::string& who, Vec2 at, const Acting& acting) const {
  const float ground = stage_.scenery->Get<engine::ModelRenderer>()->model->ground.At(at.x, at.y);
  return Frozen("cast/" + who, {.position = {at.x, ground + acting.height, at.y},
                                .euler = {0, acting.facing, 0},
                                .state = acting.state,
                                .time = acting.time});
}

void Set::Horde(int count, Vec2 middle, Vec2 size, const std::string& gait) const {
  for (int i = 0; i < count; ++i) {
    // Lies within half a unit of zero on both axes, so size is the full extent. The first spot is
    // (0.2549, 0.0698), and the same count gives the same crowd again.
    const Vec2 spot = glm::fract(kScatter * float(i + 1)) - 0.5f;
    // The time offset keeps neighbours out of step, and the facing turns walkers at the sides up
    // to 15 degrees back toward the middle.
    Cast(fmt::format("zombie_t{}", kWalkers[i % kWalkers.size()]), middle + spot * size,
         {.state = gait, .time = 0.37f * float(i), .facing = -30 * spot.x});
  }
}

Set::Figure Set::Train(float z) const {
  return Frozen("props/train", {.position = {0, kRailTop, z}, .state = "Idle"});
}

void Set::Light(Vec3 at, engine::Color color, float intensity, float range) {
  const auto light = GameObject::Create("Light", {}, at)->Add<engine::PointLight>();
  light->color = color;
  light->intensity = intensity;
  light->range = range;
}

void Set::Mount(Figure effect, Figure figure, const char* point, float scale) {
  effect->SetParent(figure);
  effect->SetLocalPose(figure->Get<engine::ModelRenderer>()->model->PointNamed(point).pose);
  effect->SetLocalScale(Vec3(scale));
}

void Set::Settle() { studio::Run(kSettlingSeconds); }

engine::Image Set::Photograph(Vec3 from, Vec3 toward, float fieldOfView, float roll) const {
  const auto camera = GameObject::Create("Camera", {}, from)->Add<engine::Camera>();
  camera->clear = engine::Camera::Clear::Sky;
  camera->layers = ~engine::LayerMask{0};
  camera->fieldOfView = fieldOfView;
  // Roll is multiplied on the right, so it turns the camera about its own line of sight. The two
  // points must differ to give a direction.
  camera->Owner()->SetRotation(engine::LookRotation(toward - from) * engine::Euler({0, 0, roll}));
  engine::Image image = Developed(studio::Screenshot(kSize));
  studio::Clear();
  return image;
}

}  // namespace art::gallery
