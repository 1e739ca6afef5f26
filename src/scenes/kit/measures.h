#pragma once

#include <array>
#include <string_view>

// What the widgets and the recipes of their pictures have to agree on.
namespace game::kit {

/// The room for a shadow around the picture of every surface and plate.
inline constexpr float kShadowRoom = 14;

inline constexpr float kMapWidth = 2048;
inline constexpr float kMapHeight = 800;
/// How far the middle of the map's picture lies to the right of the middle of its towns.
inline constexpr float kMapOffset = 160;

struct Town {
  std::string_view name;
  /// From the middle of the towns, with y up.
  float x, y;
};

/// The board with a town's name that hangs under it on the map, in the map's units.
inline constexpr float kNameBoardDrop = 33;
inline constexpr float kNameBoardHeight = 25;
constexpr float NameBoardWidth(std::string_view name) { return float(name.size()) * 9.2f + 18; }

/// In the order of the railway. Each has room for a marker 190 wide and 130 high standing on it,
/// within a 4:3 screen and under the top bar.
inline constexpr std::array<Town, 11> kTowns = {{{"Harrow Cut", -385, -268},
                                                 {"Velm Gorge", -160, -232},
                                                 {"Oskel Halt", 70, -286},
                                                 {"Tarnmoor", 300, -228},
                                                 {"Brack Yard", 205, -52},
                                                 {"Ildenwood", -30, -76},
                                                 {"Corbask", -290, -48},
                                                 {"Port Sarn", -372, 142},
                                                 {"Emmerfeld", -130, 158},
                                                 {"Camp Drossel", 115, 128},
                                                 {"Mirewick", 375, 150}}};

}  // namespace game::kit
