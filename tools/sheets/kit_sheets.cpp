/*
 * Photographs the interface kit: every sprite on its shelf in one labelled grid, and the four mock
 * screens, each through Sample at its own width.
 */
#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "scenes/kit/kit.h"
#include "tools/sheets/kit_samples.h"
#include "tools/sheets/sheet.h"

namespace sheets {
namespace {

using namespace game::kit;

engine::Image EverySprite() {
  constexpr int kColumns = 16;
  constexpr Vec2 kCell = {124, 136};
  const std::vector<engine::Sprite> sprites = engine::SpritesOnShelf("kit");
  // Adding kColumns - 1 rounds the number of rows up: 33 sprites give 48 / 16 = 3 rows.
  const Vec2 size = kCell * Vec2(kColumns, (sprites.size() + kColumns - 1) / kColumns);
  Object sheet = engine::GameObject::Create("Sprites");
  for (size_t i = 0; i < sprites.size(); ++i) {
    // Takes the middle of the cell, measures it from the middle of the sheet and flips y, since
    // rows count downwards. With three rows the first sprite lands at (-930, 136).
    const Vec2 at = (kCell * (Vec2(i % kColumns, i / kColumns) + 0.5f) - size / 2.f) * Vec2(1, -1);
    const Vec2 room = glm::min(engine::NaturalSize(sprites[i]), Vec2(108));
    Picture(sheet, {.at = at + Vec2(0, 10), .size = room, .sprite = sprites[i]});
    Typed(sheet, {.at = at - Vec2(0, 54),
                  .text = sprites[i].substr(sprites[i].find('/') + 1),
                  .size = 13,
                  .width = kCell.x - 4,
                  .color = kCream});
  }
  return art::studio::TakeFlat(size, engine::Rgb(0x6a624e));
}

// The size is set before building because layouts read it then, and put back at the end so that
// later sheets start from the usual one.
engine::Image Sample(void (*build)(Object screen), int width = 1280) {
  const glm::ivec2 usual = engine::screen::Size();
  engine::screen::SetSize(width, usual.y);
  engine::Build([&] {
    InterfaceCamera()->clear = engine::Camera::Clear::Color;
    build(Canvas("Sample"));
  });
  art::studio::Run(0.1f);
  engine::Image image = art::studio::Screenshot({width, usual.y});
  art::studio::Clear();
  engine::screen::SetSize(usual.x, usual.y);
  return image;
}

const Sheet kSprites("kit_sprites", EverySprite);
const Sheet kBooks("kit_books", [] { return Sample(SampleBooks); });
const Sheet kMap("kit_map", [] { return Sample(SampleMap, 1600); });
const Sheet kPopup("kit_popup", [] { return Sample(SamplePopup, 960); });
const Sheet kHud("kit_hud", [] { return Sample(SampleHud); });

}  // namespace
}  // namespace sheets
