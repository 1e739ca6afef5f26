/*
 * Gives the shelf portraits of the hero and the mercenaries and one full-length card. Add turns a
 * name into a recipe that places the model from "cast/", photographs it and saves the result. Both
 * kinds are shot on a transparent ground; a portrait then gets a painted wall, while the card
 * stays clear.
 */
#include "art/pictures/portraits.h"

#include <fmt/format.h>

#include "art/workshop/studio/studio.h"
#include "engine/assets/sprite.h"
#include "foundation/tables/mercenary_data.h"

namespace art::pictures {
namespace {

using engine::Image;
using engine::Rgb;

constexpr glm::ivec2 kPortraitSize{400, 480};
constexpr glm::ivec2 kCardSize{600, 720};

const engine::Lighting::Look kSittingLight{.towardSun = {-0.45f, 0.4f, 0.8f},
                                           .sun = Rgb(0xffe4c0),
                                           .skyAmbient = Rgb(0x8c94a4),
                                           .groundAmbient = Rgb(0x645444)};

/// Puts a wall behind the sitter, with a pool of lamplight on it.
Image AgainstBackdrop(Image sitter) {
  for (int y = 0; y < sitter.height; ++y) {
    for (int x = 0; x < sitter.width; ++x) {
      const engine::Vec2 at = engine::Vec2(x, y) / engine::Vec2(kPortraitSize);
      // Full light within 0.1 of a point up and left of the middle, full dusk beyond 0.8; halfway,
      // at 0.45, the two mix evenly.
      const float dusk = glm::smoothstep(0.1f, 0.8f, glm::distance(at, {0.45f, 0.4f}));
      const engine::Color wall = Lerp(Rgb(0xc4b490), Rgb(0x4a4030), dusk);
      const engine::Vec4 pixel = sitter.At(x, y);
      // Alpha serves as coverage, so soft edges blend into the wall, and the result is opaque.
      sitter.At(x, y) = {glm::mix(engine::Vec3(wall.r, wall.g, wall.b) * 255.f, engine::Vec3(pixel),
                                  pixel.a / 255),
                         255};
    }
  }
  return sitter;
}

Image Portrait(const std::string& model) {
  // Placing comes first: Take is not told the model, and the head's position in this pose sets the
  // aim.
  const engine::Vec3 head =
      studio::Place(model, {.state = "Idle"})->model->PointNamed("HeadPoint").pose.position;
  return AgainstBackdrop(studio::Take({.size = kPortraitSize,
                                       .backdrop = studio::Backdrop::Transparent,
                                       .look = kSittingLight,
                                       .yaw = 12,
                                       .pitch = 0,
                                       .target = head + engine::Vec3(0.02f, -0.1f, 0),
                                       .span = 0.6f}));
}

Image Card(const std::string& model) {
  studio::Place(model, {.state = "Idle", .time = 0.7f});
  return studio::Take({.size = kCardSize,
                       .backdrop = studio::Backdrop::Transparent,
                       .yaw = 20,
                       .pitch = 0,
                       .margin = 0.02f});
}

void Add(Shelf& shelf, const std::string& kind, const std::string& who,
         Image (*take)(const std::string&)) {
  // Captured by copy, since the strings handed to Add can be temporaries that are gone by the time
  // the recipe runs.
  shelf.AddOnMainThread(kind + "_" + who, [=](const std::filesystem::path& path) {
    engine::SavePicture(take("cast/" + who), path);
  });
}

}  // namespace

void StockPortraits(Shelf& shelf) {
  Add(shelf, "portrait", "hero", Portrait);
  for (int i = 1; i <= game::MercenaryData::kCount; ++i) {
    Add(shelf, "portrait", fmt::format("mercenary_{}", i), Portrait);
  }
  Add(shelf, "card", "boss_1", Card);
}

}  // namespace art::pictures
