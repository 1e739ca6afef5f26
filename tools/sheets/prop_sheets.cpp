/*
 * Photographs the train and the loose props. TrainView places a rolling train and takes one
 * picture of it, which serves both the still views and the frames of the rolling sheet. The other
 * sheets show each prop from one angle and the airdrop's animations as strips.
 */
#include <fmt/format.h>

#include "tools/sheets/sheet.h"

namespace sheets {
namespace {

using namespace art::studio;
using engine::Vec3;

/// The train, rolling, as seen from `eye`.
Tile TrainView(std::string label, Vec3 eye, Vec3 target, float time = 0,
               glm::ivec2 size = {960, 540}) {
  Place("props/train", {.position = {0, 0.17f, 0}, .state = "Roll", .time = time})->rim = 0;
  // The camera's rotation comes from the line between eye and target, so callers give two points
  // and no angles.
  return {std::move(label), Take({.size = size,
                                  .backdrop = Backdrop::Outdoors,
                                  .look = engine::Lighting::Look{.towardSun = {0.75f, 0.45f, 0.1f}},
                                  .fieldOfView = 35,
                                  .eye = engine::Pose{eye, engine::LookRotation(target - eye)}})};
}

const Sheet kTrain("train", [] {
  // A braced list is evaluated from left to right, so each train is placed and photographed before
  // the next one.
  return Grid({TrainView("engine", {8, 2.2f, 37}, {0, 2.1f, 26}),
               TrainView("wagons", {12, 4.5f, 3}, {0, 1.8f, 12}),
               TrainView("rear wagon", {4.5f, 2.8f, -6}, {0, 1.3f, 1}),
               TrainView("parapet", {0.3f, 2.7f, 3}, {0, 1.3f, -0.8f})},
              2);
});

const Sheet kRolling("train_roll", [] {
  std::vector<Tile> frames;
  // Six moments about 0.13 seconds apart, from the same eye, so that only the train's motion
  // differs between frames.
  for (const float time : {0.f, 0.13f, 0.27f, 0.4f, 0.53f, 0.67f}) {
    frames.push_back(TrainView(fmt::format("Roll {:.2f}", time), {7.5f, 1.2f, 26}, {0, 1.2f, 26},
                               time, {640, 320}));
  }
  return Grid(frames, 3);
});

const Sheet kProps("props", [] {
  std::vector<Tile> tiles;
  for (const std::string name :
       {"barrel_petrol", "barrel_acid", "crate", "supply_box", "medical_box", "thrown_skull",
        "thrown_brick", "thrown_axe", "thrown_wheel", "grenade", "rocket", "plane", "propeller",
        "parachute", "wagon"}) {
    Place("props/" + name)->rim = 0;
    tiles.push_back({name, Take({.size = {340, 320}, .yaw = 40, .pitch = 16})});
  }
  return Grid(tiles, 5);
});

const Sheet kAirdrop("props_airdrop", [] {
  return Grid(
      {{"", FilmStrip("props/parachute", "Anim")}, {"", FilmStrip("props/supply_box", "Anim")}}, 1);
});

}  // namespace
}  // namespace sheets
