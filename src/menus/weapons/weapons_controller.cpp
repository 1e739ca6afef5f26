/*
 * Switches between three pages, each with two books and a light and a dark button. It turns all of
 * them off before showing the chosen one, so it needn't know which was open.
 */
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

WeaponsController::Page WeaponsController::PageOf(WeaponsPaneEnum page) {
  switch (page) {
    case WeaponsPaneEnum::Weapons:
      return {BookLGun, BookRGun, WeaponsButtonDark, WeaponsButtonLight};
    case WeaponsPaneEnum::Bombs:
      return {BookLBombs, BookRBombs, BombsButtonDark, BombsButtonLight};
    case WeaponsPaneEnum::Armors:
      // Armors shares the return below, which also covers a value outside the enumerators.
      break;
  }
  return {BookLArmor, BookRArmor, ArmorsButtonDark, ArmorsButtonLight};
}

void WeaponsController::SwitchEnum(WeaponsPaneEnum paneenum) {
  PaneEnum = paneenum;
  UpdateEnum();
}

void WeaponsController::UpdateEnum() {
  // In the reverse order this would hide the chosen page as well.
  OffAll();
  SetShown(PageOf(PaneEnum), true);
}

void WeaponsController::OffAll() {
  for (const auto page :
       {WeaponsPaneEnum::Weapons, WeaponsPaneEnum::Bombs, WeaponsPaneEnum::Armors})
    SetShown(PageOf(page), false);
}

}  // namespace game
