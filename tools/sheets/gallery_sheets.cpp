/*
 * Registers a sheet that reads every picture on the gallery shelf and lays them out in threes.
 */
#include "engine/assets/sprite.h"
#include "tools/sheets/sheet.h"

namespace {

const sheets::Sheet kStills("gallery_stills", [] {
  std::vector<art::studio::Tile> tiles;
  for (const engine::Sprite& still : engine::SpritesOnShelf("gallery"))
    tiles.push_back({still, engine::ReadPicture(still)});
  return art::studio::Grid(tiles, 3);
});

}  // namespace
