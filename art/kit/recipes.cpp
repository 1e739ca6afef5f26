#include "art/kit/drawings.h"
#include "engine/assets/sprite.h"

namespace art {

void Stock(Shelf& shelf) {
  using namespace svg::desk;
  using svg::AddAtlas;
  shelf.Add("map", [](const auto& path) { engine::SavePicture(CampaignMap(), path); });
  shelf.Add("title_art", [](const auto& path) { engine::SavePicture(TitleArt(), path); });

  // A scene decodes only the atlases that it shows, so what is seen together is packed together.
  AddAtlas(shelf, "papers", {Papers});
  AddAtlas(shelf, "leathers", {Leathers});
  AddAtlas(shelf, "cards", {Cards});
  AddAtlas(shelf, "fittings", {Plates, Fittings, Stationery, Lights});
  AddAtlas(shelf, "icons", {Items, Signs, Boosts, MenuIcons});
  AddAtlas(shelf, "prizes", {Piles, Achievements, SlotMachine});
  AddAtlas(shelf, "slot_cabinet", {SlotCabinet});
  AddAtlas(shelf, "hud", {Hud, Blood, Medals});
  AddAtlas(shelf, "logo", {Logo});
  AddAtlas(shelf, "window_icon", {WindowIcon});
}

}  // namespace art
