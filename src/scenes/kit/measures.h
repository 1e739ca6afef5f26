#pragma once

#include <array>
#include <string_view>

// What the widgets and the recipes of their pictures have to agree on.
namespace game::kit {

/// The room for a shadow around the picture of every surface and plate.
inline constexpr float kShadowRoom = 14;

inline constexpr float kMapWidth = 2048;
inline constexpr float kMapHeight = 960;
/// How far the middle of the map's picture lies to the right of the middle of its towns, and below
/// it: the sheet reaches 400 north of them, and further south, so that drawn down to fit a 4:3
/// screen's width it still reaches its bottom.
inline constexpr float kMapOffset = 160;
inline constexpr float kMapDrop = 80;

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

/// The smaller places, which the railway passes by.
inline constexpr std::array<Town, 12> kVillages = {{{"Anvik", -690, -40},
                                                    {"Stroud Fell", -720, -270},
                                                    {"Lenz", -20, 270},
                                                    {"Kolm", 250, 285},
                                                    {"Yarrow", 520, 265},
                                                    {"Dunmark", 480, -120},
                                                    {"Ostrel", 770, 40},
                                                    {"Pell", 800, -200},
                                                    {"Hask", 990, 110},
                                                    {"Varn Abbey", 1060, -40},
                                                    {"Tessel", 520, -330},
                                                    {"Crake", -500, -70}}};

/// Written across the map: two seas and two ranges of hills.
inline constexpr std::array<std::string_view, 4> kRegions = {"GULF OF SARN", "THE PALE SEA",
                                                             "HARROW FELLS", "GRAUN HEIGHTS"};

}  // namespace game::kit
