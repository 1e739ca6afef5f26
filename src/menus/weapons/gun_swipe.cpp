/*
 * Builds a row for each gun and moves the focus mark between rows. Taps and SetFocus both go
 * through Focus, which tells the weapon controller; its refresh then calls back into UpdateData to
 * redraw the locks.
 */
#include "menus/weapons/gun_swipe.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "menus/menu_controller.h"
#include "menus/weapons/weapon_controller.h"

namespace game {
namespace {

constexpr float kLockedAlpha = 0.5f;
constexpr int kUnlockPage = 3;

}  // namespace

void GunSwipe::Init() {
  for (int gun = 1; gun <= GunData::GetGunCount(); ++gun) {
    const auto item = gunItems_.emplace_back(AddRow(GunItemTemplate)->Get<GunItem>());
    item->gunSwipe = this;
    item->ID = gun;
    item->name->text = GunData::GetGunName(gun);
    item->PlaceHolder->sprite = WeaponsTexture.at(gun - 1);
    item->Premium->SetActive(GunData::GunIsPremium(gun));
  }
  // Comes after the loop because Focus looks its row up in gunItems_, and at would throw on an
  // empty list.
  Focus(1);
}

void GunSwipe::Focus(int id) {
  // The old row is unmarked first, so focusing the same gun again leaves it marked.
  Mark(GunFocus_, false);
  GunFocus_ = id;
  Mark(id, true);
  weaponController->UpdateDesc(id, WeaponsTexture.at(id - 1));
}

void GunSwipe::Mark(int gun, bool focused) {
  const GunItem& item = *gunItems_.at(gun - 1);
  const float scale = focused ? kFocusScale : kPictureScale;
  engine::tween::ScaleTo(item.PlaceHolder->Owner(), {scale, scale, 1}, {});
  item.Frame->SetActive(focused);
}

void GunSwipe::SetFocus(int ID) {
  Focus(ID);
  StartRoutine(MoveToFocus(ID));
}

void GunSwipe::UpdateData() {
  for (const auto& item : gunItems_) {
    // Buying lifts the lock at whatever level: a gun locked to level 8 is dimmed for a player at
    // level 5, but not once it is bought.
    const bool locked =
        Global::Lvl() < GunData::GetGunLevelLock(item->ID) && !GunData::GunIsBought(item->ID);
    item->Lock->SetActive(locked);
    item->PlaceHolder->color = engine::kWhite.WithAlpha(locked ? kLockedAlpha : 1);
  }
}

void GunItem::Tapped() {
  ClickSound->Play();
  gunSwipe->Focus(ID);
  MenuController::TurnTutorialTo(kUnlockPage);
}

}  // namespace game
