/*
 * Builds two backdrops, a campaign map with a spot and a name board for each town, and title art
 * that fills the screen.
 */
#include "scenes/kit/backdrops.h"

#include "scenes/kit/landmarks.h"
#include "scenes/kit/pictures.h"

namespace game::kit {

Object CampaignMap(Object parent, Vec2 at) {
  Object map = Group(parent, "Campaign map", at);
  Stretched(map,
            {.at = {kMapOffset, -kMapDrop}, .size = {kMapWidth, kMapHeight}, .sprite = "kit/map"});
  for (const Town& town : kTowns) {
    const Object spot = Group(map, "Spot", {town.x, town.y}, -5);
    Group(spot, "Name board", {0, -kNameBoardDrop})->Add<Lettering>()->size = {
        NameBoardWidth(town.name), kNameBoardHeight};
  }
  return map;
}

Object TitleArt(Object parent, float z) {
  constexpr float kAspect = 20.f / 9;
  // Takes the larger width so that the art covers any screen without distortion: 1600 by 900 gives
  // 2000 by 900, with 200 cut off at either side.
  const float width = std::max(ScreenSize().x, ScreenSize().y * kAspect);
  return Stretched(parent, {.size = {width, width / kAspect}, .sprite = "kit/title_art", .z = z})
      ->Owner();
}

}  // namespace game::kit
