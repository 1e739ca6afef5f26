#include "art/arsenal/gun.h"

#include <array>

#include "art/arsenal/catalogue.h"

namespace art::arsenal {

Gun MakeGun(int id) {
  static constexpr std::array<Gun (*)(), kGunCount> kRecipes = {
      Kestrel, Stovepipe,   Falke, Sturmvogel, Fallhawk,   Dandy,    Coil,     Volkhar,
      Hornet,  Doorknocker, Burya, Samovar,    Bootlegger, Carousel, BuryaGold};
  return kRecipes.at(id - 1)();
}

shapes::Shape Unheld(const Gun& gun) {
  return (gun.body + gun.action.shape + gun.feed.shape).Scaled(kCentimetre);
}

}  // namespace art::arsenal
