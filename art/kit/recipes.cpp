#include "art/kit/drawings.h"
#include "engine/assets/sprite.h"

namespace art {

void Stock(Shelf& shelf) {
  using namespace svg::desk;
  shelf.Add("map", [](const auto& path) { engine::SavePicture(CampaignMap(), path); });
  shelf.Add("title_art", [](const auto& path) { engine::SavePicture(TitleArt(), path); });
  AddAtlas(shelf, "achievements", Achievements);
  AddAtlas(shelf, "papers", Papers);
  AddAtlas(shelf, "leathers", Leathers);
  AddAtlas(shelf, "cards", Cards);
  AddAtlas(shelf, "stationery", Stationery);
  AddAtlas(shelf, "plates", Plates);
  AddAtlas(shelf, "fittings", Fittings);
  AddAtlas(shelf, "lights", Lights);
  AddAtlas(shelf, "items", Items);
  AddAtlas(shelf, "signs", Signs);
  AddAtlas(shelf, "boosts", Boosts);
  AddAtlas(shelf, "menu_icons", MenuIcons);
  AddAtlas(shelf, "piles", Piles);
  AddAtlas(shelf, "medals", Medals);
  AddAtlas(shelf, "slot_machine", SlotMachine);
  AddAtlas(shelf, "hud", Hud);
  AddAtlas(shelf, "blood", Blood);
  AddAtlas(shelf, "logo", Logo);
  AddAtlas(shelf, "window_icon", WindowIcon);
}

}  // namespace art
