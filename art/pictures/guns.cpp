/*
 * Gives the shelf one picture recipe for each gun, numbered from 1. A recipe renders the gun on a
 * transparent ground, outlines it and saves it to the path it is handed. The outline is found from
 * the alpha, so an opaque backdrop would leave nothing to draw round.
 */
#include "art/pictures/guns.h"

#include <fmt/format.h>

#include "art/arsenal/gun.h"
#include "art/workshop/studio/studio.h"
#include "engine/assets/sprite.h"

namespace art::pictures {
namespace {

/// Drawn round in ink, so that pale metal holds its shape on paper.
engine::Image Inked(const engine::Image& image) {
  constexpr int kWidth = 2;
  constexpr glm::vec3 kInk(0x1e, 0x19, 0x14);
  // Written to a copy, since ink already laid would otherwise count as gun and spread.
  engine::Image inked = image;
  for (int y = kWidth; y < image.height - kWidth; ++y) {
    for (int x = kWidth; x < image.width - kWidth; ++x) {
      uint8_t nearby = 0;
      for (int v = -kWidth; v <= kWidth; ++v) {
        // Cuts the corners off the 5 by 5 square, leaving 21 pixels and a rounder line.
        const int reach = std::abs(v) < kWidth ? kWidth : kWidth - 1;
        for (int u = -reach; u <= reach; ++u) nearby = std::max(nearby, image.At(x + u, y + v).a);
      }
      const glm::vec4 pixel = image.At(x, y);
      // Ink fills whatever the pixel leaves uncovered: at alpha 51 the colour is four fifths ink.
      inked.At(x, y) = {glm::mix(kInk, glm::vec3(pixel), pixel.a / 255), nearby};
    }
  }
  return inked;
}

engine::Image GunPicture(int id) {
  // A short gun would fill the picture's height, and look bigger than a rifle.
  constexpr float kLongGunMuzzle = 0.3f;
  const auto gun = studio::Place(fmt::format("arsenal/bare_gun_{}", id));
  gun->rim = 0.8f;
  const bool isLong = gun->model->PointNamed("Muzzle").pose.position.z > kLongGunMuzzle;
  return studio::Take({.size = {768, 384},
                       .backdrop = studio::Backdrop::Transparent,
                       .yaw = -112,
                       .pitch = 14,
                       .fieldOfView = 10,
                       .margin = isLong ? 0.015f : 0.09f});
}

}  // namespace

void StockGuns(Shelf& shelf) {
  for (int id = 1; id <= arsenal::kGunCount; ++id) {
    shelf.AddOnMainThread(fmt::format("gun_{}", id), [id](const std::filesystem::path& path) {
      engine::SavePicture(Inked(GunPicture(id)), path);
    });
  }
}

}  // namespace art::pictures
