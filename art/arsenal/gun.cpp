#include "art/arsenal/gun.h"

#include <array>

#include "art/arsenal/catalogue.h"
#include "art/workshop/shapes/assembly.h"

namespace art::arsenal {

Gun MakeGun(int id) {
  static constexpr auto kRecipes = std::to_array<Gun (*)()>(
      {Kestrel, Stovepipe, Falke, Sturmvogel, Fallhawk, Dandy, Coil, Volkhar, Hornet, Doorknocker,
       Burya, Samovar, Bootlegger, Carousel, BuryaGold});
  static_assert(kRecipes.size() == kGunCount, "a recipe for each gun");
  return kRecipes.at(id - 1)();
}

engine::Model Bare(const Gun& gun) {
  // It is seen from the side, where long faces need vertices along them to take any shading.
  constexpr float kLongestEdge = 4;
  shapes::Assembly bare({.reach = 0.04f, .rays = 10});
  bare.Add(
      (gun.body + gun.action.shape + gun.feed.shape).Divided(kLongestEdge).Scaled(kCentimetre));
  bare.AddPoint("Muzzle", gun.muzzle * kCentimetre);
  return bare.Build();
}

}  // namespace art::arsenal
