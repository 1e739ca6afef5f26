/*
 * Paints the particle pictures from formulas and packs them into one atlas. A typical painter
 * works out a measure that is positive inside its shape, from distance, noise or a sum of beads,
 * and Ramp turns that into alpha with a soft edge. The same measure often drives the shade. Paint
 * clamps the result, so a painter may overshoot 0 and 1. Pictures gathers the single images and
 * the numbered variants, and Stock gives the shelf a function that paints them when it is called.
 */
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "art/effects/painting.h"
#include "art/workshop/shelf.h"
#include "engine/assets/sprite.h"
#include "engine/core/random.h"

// Most of these are white or grey, and take their colour from the effect that uses them.
namespace art::effects {
namespace {

using namespace engine;

/// From a dull red at 0 through orange and yellow to white at 1.
Vec3 Incandescence(float heat) {
  // Red rises first, then green, then blue, and that order makes the colours. A heat of 0.4 has
  // full red, about 0.33 of green and 0.02 of blue, which is orange.
  return {0.25f + 0.75f * Ramp(heat, -0.05f, 0.4f), 0.05f + 0.92f * Ramp(heat, 0.1f, 0.92f),
          0.02f + 0.8f * Ramp(heat, 0.55f, 1.15f)};
}

Image Smoke(int seed) {
  return Paint(160, 160, [=](Vec2 p) {
    const float lumps = Billows(p * 0.95f, seed);
    // The lumps are compared with those a little up and to the left. Where they fall away in that
    // direction the difference is positive, so the smoke looks lit from the upper left.
    const float relief = lumps - Billows(p * 0.95f + Vec2(-0.05f, 0.07f), seed);
    const float body = 0.7f - glm::length(p) + 0.3f * lumps;
    return Grey(0.74f + 0.2f * lumps + 0.35f * relief,
                Ramp(body, 0, 0.6f) * Ramp(glm::length(p), 1, 0.75f));
  });
}

Image Mist(int seed) {
  return Paint(128, 64, [=](Vec2 p) {
    // The picture is twice as wide as it is high while p runs from -1 to 1 both ways, so this
    // circle comes out as a flat ellipse.
    return Grey(1, Ramp(glm::length(p), 1, 0.1f) * (0.7f + 0.45f * Noise(p * 1.1f, seed)));
  });
}

Image Fireball(int seed) {
  return Paint(224, 224, [=](Vec2 p) {
    // The two shifts use seeds 9 apart. Noise adds 0 to 3 to the seed for its octaves, so x and y
    // share none and move independently.
    const Vec2 warped = p + 0.09f * Vec2(Noise(p * 2.f, seed), Noise(p * 2.f, seed + 9));
    const float lumps = Billows(warped * 1.15f, seed);
    const float body = 0.66f - glm::length(warped) + 0.3f * lumps;
    return Vec4(Incandescence(0.75f * body + 0.55f * lumps), Ramp(body, 0, 0.3f));
  });
}

/// A tongue of fire with its root at the bottom.
Image Flame(int seed) {
  return Paint(96, 160, [=](Vec2 p) {
    const float up = (p.y + 1) / 2;
    const float x = p.x + 0.42f * up * Noise(p * Vec2(0.9f, 1.1f), seed, 3);
    // The width is 0 at the root and at the tip and greatest a third of the way up, at about 0.73.
    // The sway above grows with height, which holds the root still.
    const float width = 1.9f * std::sqrt(up) * (1 - up);
    const float body = width - std::abs(x) + 0.2f * Noise(p * Vec2(2.6f, 1.3f), seed + 7, 3) * up;
    return Vec4(Incandescence(0.3f + 0.95f * body - 0.15f * up), Ramp(body, 0, 0.4f));
  });
}

/// A muzzle's flame seen along the barrel: ragged petals round a white heart.
Image Flash(int seed) {
  // Seeds 1, 2 and 3 give 5, 6 and 4 petals. The count must be whole, or the petals would not meet
  // where atan2 jumps from pi to -pi.
  const auto petals = float(4 + seed % 3);
  return Paint(256, 256, [=](Vec2 p) {
    const float radius = glm::length(p);
    // An even picture size keeps pixel centres off the exact middle, so the radius is not 0 here.
    // An odd size would divide by zero.
    const Vec2 way = p / radius;
    const float petal = 1 - std::abs(std::sin(std::atan2(p.y, p.x) * petals / 2));
    const float reach = 0.36f + 0.5f * petal * petal * (0.85f + 0.35f * Noise(way, seed, 1)) +
                        0.12f * Noise(way * 4.f + p, seed + 3, 3);
    const float body = 1 - radius / reach + 0.1f * Noise(p * 5.f, seed, 2);
    return Vec4(Incandescence(0.42f + 1.05f * body),
                std::max(Ramp(body, 0, 0.45f), 0.3f * Bell(radius, 0.48f)));
  });
}

/// Liquid flung out from the middle, in strings that end in beads.
Image Splash(int seed) {
  struct Bead {
    Vec2 place;
    float radius;
  };
  // The beads are drawn once, before Paint, and copied into the brush, so each pixel sees the same
  // splash.
  Random random(seed);
  std::vector<Bead> beads;
  for (int string = 0; string < 15; ++string) {
    const float angle = random.Range(0.f, 2 * kPi), reach = random.Range(0.35f, 0.84f);
    const Vec2 way(std::cos(angle), std::sin(angle));
    // The factor 1.2 brings the string down to a radius of 0.016 at five sixths of its reach, and
    // a separate, often larger bead then ends it.
    for (float t = 0.1f; t < reach; t += random.Range(0.03f, 0.075f))
      beads.push_back({way * t, Lerp(0.085f, 0.016f, t / reach * 1.2f)});
    beads.push_back({way * (reach + 0.04f), random.Range(0.02f, 0.045f)});
  }
  return Paint(256, 256, [=](Vec2 p) {
    p += 0.035f * Vec2(Noise(p * 3.f, seed, 2), Noise(p * 3.f, seed + 4, 2));
    float mass = 0;
    // Overlapping bells add up, so close beads run together into one string. A lone bead gives
    // 0.37 at its own radius, just above the 0.3 where alpha begins.
    for (const Bead& bead : beads) mass += Bell(glm::distance(p, bead.place), bead.radius);
    return Grey(0.92f - 0.3f * Ramp(mass, 0.6f, 5) + 0.2f * Noise(p * 4.f, seed + 2, 2),
                Ramp(mass, 0.3f, 0.65f));
  });
}

Image Drop() {
  return Paint(32, 48, [](Vec2 p) {
    // Clamp01 keeps the root from a negative number above y 0.9, where the width is 0.
    const float width = 0.75f * std::sqrt(Clamp01((0.9f - p.y) / 0.6f)) * Ramp(p.y, -1.4f, 0.5f);
    return Grey(0.8f - 0.25f * p.x, Ramp(width - std::abs(p.x), 0, 0.2f));
  });
}

/// A broken piece, `slenderness` times as long as it is wide.
Image Shard(int seed, float slenderness) {
  Random random(seed);
  std::vector<Vec3> sides;
  // Each side holds its outward direction in x and y and its distance from the middle in z. Steps
  // below pi leave no open side, and these give 5 to 9 sides.
  for (float angle = 0; angle < 2 * kPi; angle += random.Range(0.7f, 1.3f))
    sides.emplace_back(std::cos(angle), std::sin(angle), random.Range(0.45f, 0.72f));
  return Paint(64, 64, [=](Vec2 p) {
    p.x *= slenderness;
    auto inside = [&](Vec3 side) { return side.z - glm::dot(p, Vec2(side)); };
    const Vec3 nearest = std::ranges::min(sides, {}, inside);
    // The nearest side decides the facet, so within 0.3 of the edge the sides facing up and left
    // are lighter.
    const float facet = inside(nearest) < 0.3f ? 0.25f * (nearest.y - nearest.x) : 0;
    return Grey(0.7f + facet + 0.12f * Noise(p * 3.f, seed, 2), Ramp(inside(nearest), 0, 0.07f));
  });
}

Image Glow() {
  return Paint(160, 160, [](Vec2 p) {
    const float radius = glm::length(p);
    // The division alone would leave 1/23 at radius 1; Ramp takes it down to 0.
    return Grey(1, Ramp(radius, 1, 0.3f) / (1 + 22 * radius * radius));
  });
}

Image Dot() {
  return Paint(32, 32, [](Vec2 p) { return Grey(1, Ramp(glm::length(p), 0.9f, 0.25f)); });
}

/// Brightest near its top, with a tail behind.
Image Streak() {
  return Paint(32, 128, [](Vec2 p) {
    const float along = Ramp(p.y, -1, 0.7f) * Ramp(p.y, 1, 0.75f);
    return Grey(1, 1.15f * along * Bell(p.x, 0.2f + 0.3f * along));
  });
}

Image Star() {
  return Paint(96, 96, [](Vec2 p) {
    constexpr float kSector = 2 * kPi / 5;
    // The angle is measured from straight up, folded into one fifth of the turn and mirrored, so
    // the one straight edge below makes all ten. It runs from the tip at 0.75 to an inner corner
    // at about 0.37.
    const float angle = std::abs(std::remainder(std::atan2(p.x, p.y), kSector));
    const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * glm::length(p);
    const float outside = glm::dot(folded - Vec2(0, 0.75f), Vec2(0.9f, 0.436f));
    const Vec3 gold = glm::mix(Vec3(1, 0.62f, 0.1f), Vec3(1, 0.97f, 0.7f), Ramp(outside, 0, -0.2f));
    return Vec4(gold, std::max(Ramp(outside, 0.02f, -0.02f), 0.6f * Bell(glm::length(p), 0.55f)));
  });
}

Image Ring() {
  return Paint(256, 256, [](Vec2 p) {
    const float radius = glm::length(p), ragged = Noise(p / radius * 2.f + p, 3);
    // The noise moves the ring in and out. The inner side rises over 0.32 and the outer falls over
    // 0.13, so the front is sharper.
    const float wave = radius + 0.05f * ragged;
    return Grey(1, Ramp(wave, 0.5f, 0.82f) * Ramp(wave, 0.93f, 0.8f) * (0.75f + 0.4f * ragged));
  });
}

/// A cone of light with its tip at the bottom.
Image Shaft() {
  return Paint(128, 256, [](Vec2 p) {
    // Dividing by the half width, 0.06 at the tip and 0.96 at the top, puts the cone's edges at -1
    // and 1. The 0.06 also prevents a division by zero.
    const float up = (p.y + 1) / 2, aside = p.x / (0.06f + 0.9f * up);
    const float streaks = 0.9f + 0.14f * Noise({aside * 2.5f, up}, 5, 2);
    return Grey(1, Ramp(std::abs(aside), 1, 0.35f) * streaks * Ramp(up, 1, 0.3f) / (1 + 2 * up));
  });
}

std::vector<NamedPicture> Pictures() {
  std::vector<NamedPicture> pictures = {
      {"drop", Drop()}, {"glow", Glow()}, {"dot", Dot()},     {"streak", Streak()},
      {"star", Star()}, {"ring", Ring()}, {"shaft", Shaft()},
  };
  for (int variant = 1; variant <= 3; ++variant) {
    auto add = [&](std::string_view name, Image image) {
      pictures.push_back({fmt::format("{}_{}", name, variant), std::move(image)});
    };
    add("smoke", Smoke(variant));
    add("mist", Mist(variant));
    add("fireball", Fireball(variant));
    add("flame", Flame(variant));
    add("flash", Flash(variant));
    add("splash", Splash(variant));
    add("chunk", Shard(variant, 1));
    // Seeds 4 to 6 keep the splinters from being the chunks of seeds 1 to 3 squeezed thin.
    add("splinter", Shard(variant + 3, 4));
  }
  return pictures;
}

}  // namespace
}  // namespace art::effects

void art::Stock(Shelf& shelf) {
  shelf.Add("particles", [](const auto& path) { engine::SaveAtlas(effects::Pictures(), path); });
}
