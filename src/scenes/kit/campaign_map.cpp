/*
 * Lays the map picture under a group, and stands an empty child on each town, 5 nearer than it.
 */
#include "scenes/kit/campaign_map.h"

#include "scenes/kit/pictures.h"

namespace game::kit {

Object CampaignMap(Object parent, Vec2 at) {
  Object map = Group(parent, "Campaign map", at);
  Stretched(map, {.at = {kMapOffset, 0}, .size = {kMapWidth, kMapHeight}, .sprite = "kit/map"});
  for (const Town& town : kTowns) Group(map, "Spot", {town.x, town.y}, -5);
  return map;
}

}  // namespace game::kit
