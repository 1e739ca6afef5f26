#pragma once

// Everything that the recipe of a country place is written with.
#include "art/places/built/built.h"
#include "art/places/country/recipes.h"

namespace art::places {

using Chance = std::function<float(const Spot&)>;

/// Where a bank of mist lies without veiling the lanes.
inline constexpr glm::vec3 kBehindTheDead{0, 0, -47};

/// Ankle-high things, thick in front of the player and thinner along the line.
void Carpet(Landscape& land, const std::vector<Prop>& kinds, int count, const Chance& chance = {});
std::vector<Prop> Tufts(const Blades& blades);
std::vector<Prop> Boulders(uint32_t rock, uint32_t cap, float capped);
/// Blocks of bedrock some 5 m across, for facing a cliff.
std::vector<Prop> Crags(uint32_t rock, uint32_t cap);
/// Holds on ground that is steeper than `slope`, and the other on ground that is less so.
Chance Steeper(float slope);
Chance Gentler(float slope);
/// 1 on the trodden verge of the track, and 0 a little way from it.
float Verge(glm::vec2 at);

/// A square tower on the origin with a belfry, under a spire if `spire` is above 0.
shapes::Shape BellTower(float height, float spire, uint32_t stone);
/// Logs along z, stacked `rows` high.
shapes::Shape LogPile(int rows, float length);

}  // namespace art::places
