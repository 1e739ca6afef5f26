/*
 * Shows a list of guns two at a time and remembers which one was picked. The buttons at the end of
 * the file only forward taps to the controller, which changes the page or the choice and then
 * redraws everything through UpdateGuns.
 */
#include "menus/paged_guns/guns_menu_controller.h"

#include <fmt/format.h>

#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/stored_value.h"

namespace game {
namespace {

constexpr int kGunsPerPage = 2;

const auto kChoice = StoredValue::Local("ChoosenWeapon");

}  // namespace

// Both reads of the page are bounds-checked and throw past the end, so the list must hold at least
// two guns.
void GunsMenuController::UpdateGuns() {
  Page->text = fmt::format("{}/{}", Index + 1, PageCount());

  const Weapon& left = weapons.at(kGunsPerPage * Index);
  PlaceHolder1->sprite = left.GetGunTexture();
  PlaceHolderName1->text = left.GetGunName();

  const Weapon& right = weapons.at(kGunsPerPage * Index + 1);
  PlaceHolder2->sprite = right.GetGunTexture();
  PlaceHolderName2->text = right.GetGunName();

  TwoGunsPlaceHolder1->sprite = weapons.at(ChoosenWeapon).GetGunTexture();
  TwoGunsPlaceHolder2->sprite = TwoGunsPlaceHolder1->sprite;
}

void GunsMenuController::SwitchWeapon(int i) {
  // On page 2, counted from 0, the right gun is 2 * 2 + 1 = 5.
  ChoosenWeapon = kGunsPerPage * Index + i;
  kChoice.Set(ChoosenWeapon);
  UpdateGuns();
}

// The division rounds down, so five guns make two pages.
int GunsMenuController::PageCount() const { return int(weapons.size()) / kGunsPerPage; }

void GunsMenuController::TurnTo(int page) {
  if (page < 0 || page >= PageCount()) return;
  Index = page;
  UpdateGuns();
}

float ButtonsNextWeapons::Clicked() {
  controller->NextPage();
  return 0;
}

float ButtonsBackWeapons::Clicked() {
  controller->BackPage();
  return 0;
}

float ButtonSwitchWeapon::Clicked() {
  controller->SwitchWeapon(Index);
  return 0;
}

float ButtonChooseWeapons::Clicked() {
  ShowWepon->SetActive(true);
  Hide->SetActive(false);
  return Time;
}

}  // namespace game
