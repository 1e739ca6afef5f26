#include "menus/weapons/weapons_controller.h"

namespace game {
namespace {

void SetShown(const WeaponsController::Page& page, bool shown) {
  page.BookL->SetActive(shown);
  page.BookR->SetActive(shown);
  page.ButtonLight->SetActive(shown);
  page.ButtonDark->SetActive(!shown);
}

}  // namespace

void WeaponsController::SwitchEnum(WeaponsPaneEnum paneenum) {
  PaneEnum = paneenum;
  UpdateEnum();
}

void WeaponsController::UpdateEnum() {
  OffAll();
  SetShown(pages.at(size_t(PaneEnum)), true);
}

void WeaponsController::OffAll() {
  for (const Page& page : pages) SetShown(page, false);
}

}  // namespace game
