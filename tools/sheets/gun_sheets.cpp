/*
 * Draws the guns as the player holds them and as flat pictures. EveryGun walks through the guns
 * and lays out the tiles, while the function it is given draws each one, mostly through
 * PlayersView. FilmStrips builds on both to show one state at several moments.
 */
#include <fmt/format.h>

#include "art/arsenal/gun.h"
#include "engine/widgets/sprite_renderer.h"
#include "tools/sheets/sheet.h"

namespace sheets {
namespace {

using namespace art::studio;
using engine::Image;
using engine::Vec3;

constexpr float kRailHeight = 0.17f;

/// What the player sees from the rear wagon, with a gun in one moment of a state.
Image PlayersView(int gun, const std::string& state, float time, glm::ivec2 size) {
  const Vec3 onRails(0, kRailHeight, 0), lookingBack(5, 180, 0);
  // The eye point is read relative to the train, so the train's own position is added. Train and
  // eye therefore rise together if the rail height changes.
  const Vec3 eye =
      onRails + Place("props/train", {.position = onRails})->model->PointNamed("Eye").pose.position;
  // The gun shares the camera's position and angles, so it appears exactly where its model puts it
  // in the player's view.
  Place(fmt::format("arsenal/gun_{}", gun),
        {.position = eye, .euler = lookingBack, .state = state, .time = time});
  return Take({.size = size,
               .backdrop = Backdrop::Outdoors,
               .look = engine::Lighting::Look{.towardSun = {0.7f, 0.5f, -0.3f}},
               .fieldOfView = 35,
               .eye = engine::Pose{eye, engine::Euler(lookingBack)}});
}

/// `columns` tiles of every gun, or one tile of each in a grid of three.
Image EveryGun(int columns, const std::function<Tile(int gun, int column)>& draw) {
  std::vector<Tile> tiles;
  // Guns are numbered from 1, so the last number is included.
  for (int gun = 1; gun <= art::arsenal::kGunCount; ++gun) {
    for (int column = 0; column < columns; ++column) tiles.push_back(draw(gun, column));
  }
  return Grid(tiles, columns > 1 ? columns : 3);
}

Image FilmStrips(const std::string& state, const std::vector<float>& times) {
  // Each moment becomes a column: five times give five tiles to a gun, one gun to a row.
  return EveryGun(static_cast<int>(times.size()), [&](int gun, int frame) {
    return Tile{fmt::format("{}: {} {:.2f}", gun, state, times[frame]),
                PlayersView(gun, state, times[frame], {288, 162})};
  });
}

const Sheet kBattleView("guns_full_screen", [] { return PlayersView(8, "Idle", 0, {1280, 720}); });

const Sheet kHeld("guns_held", [] {
  return EveryGun(1, [](int gun, int) {
    return Tile{"", PlayersView(gun, "Idle", 0, {640, 360})};
  });
});

const Sheet kShots("guns_shot", [] {
  return FilmStrips("Shot", {0, 0.035f, 0.07f, 0.14f, 0.31f});
});

const Sheet kReloads("guns_reload", [] {
  return FilmStrips("Reload", {0.14f, 0.25f, 0.38f, 0.52f, 0.63f, 0.76f, 0.84f});
});

const Sheet kPictures("guns_pictures", [] {
  return EveryGun(1, [](int gun, int) {
    engine::GameObject::Create("Picture")->Add<engine::SpriteRenderer>(
        fmt::format("pictures/gun_{}", gun));
    return Tile{"", TakeFlat({600, 300}, engine::Rgb(0xe6d9b8), 1.5f)};
  });
});

}  // namespace
}  // namespace sheets
