/*
 * Lays out one stamp for each gun and passes the chosen gun to the armory. The grid is built once,
 * on creation, while UpdateGunSelect has to run at each opening to read again which guns are
 * bought and which one the other slot holds. A tap travels from the stamp through GunChoosen to
 * the armory's SetGun, and stops on the way if the gun is locked or taken.
 */
#include "progression/loadout/gun_select.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/creation_helper.h"
#include "foundation/tables/gun_data.h"
#include "mission/input/clicker.h"
#include "mission/player/player_controller.h"
#include "progression/loadout/mission_armory.h"

namespace game {
namespace {

constexpr int kColumns = 3;
/// The rows that the page holds at full size. More of them shrink every stamp to fit.
constexpr int kFullSizeRows = 5;
constexpr engine::Vec2 kPitch{300, -150};
constexpr float kTakenAlpha = 0.3f;
constexpr float kUnboughtOpacity = 0.5f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kCloseLock = 0.5f;

}  // namespace

/// As many rows as the guns need, centred on the page.
void GunSelect::Init() {
  // Rounds up, so 16 guns need 6 rows. The scale is then 5/6 and the row pitch 125, and six such
  // rows take the same 750 as five at 150.
  const int rows = (GunData::GetGunCount() + kColumns - 1) / kColumns;
  const float scale = std::min(1.f, float(kFullSizeRows) / float(rows));
  const engine::Vec2 pitch = kPitch * engine::Vec2(1, scale);
  // Half the grid's extent back from the centre, which puts the three columns at -300, 0 and 300.
  // The vertical pitch is negative, so the first row is the top one.
  const engine::Vec2 first = -pitch * engine::Vec2(kColumns - 1, rows - 1) / 2.f;
  for (int i = 0; i < GunData::GetGunCount(); ++i) {
    const engine::Vec2 at = first + pitch * engine::Vec2(i % kColumns, i / kColumns);
    const auto stamp = CreationHelper::SpawnLocal<GunChoosenStamp>(GunTemplate, Owner(), {at, -1});
    stamp->Owner()->SetLocalScale(engine::Vec3(scale, scale, 1));
    stamp->gunselect = this;
    // Gun numbers start at 1, while the pictures are indexed from 0.
    stamp->GunNum = i + 1;
    stamp->GunName->text = GunData::GetGunName(i + 1);
    stamp->GunTexture->sprite = gunsInfo.at(i);
    Guns_.push_back(stamp);
  }
}

void GunSelect::UpdateGunSelect() {
  // Depends on the armory having set its weapon focus before it calls this.
  gunX_ = missionArmory->weaponFocus() == WeaponEnum::Primary ? GunData::GetSecondaryWeapon()
                                                              : GunData::GetPrimaryWeapon();
  for (const auto& stamp : Guns_) {
    stamp->Init();
    engine::tween::FadeTo(stamp->Owner(), stamp->GunNum == gunX_ ? kTakenAlpha : 1,
                          {.time = kFadeSeconds});
  }
}

void GunSelect::GunChoosen(int ID) {
  // The faded gun ignores taps, which keeps one gun out of both slots.
  if (ID != gunX_) missionArmory->SetGun(ID);
}

void GunSelect::Close() {
  Clicker::lockTime = kCloseLock;
  missionArmory->CloseChangeGun();
}

void GunChoosenStamp::Init() {
  Lock_ = !GunData::GunIsBought(GunNum);
  GunTexture->opacity = Lock_ ? kUnboughtOpacity : 1;
  LockIco->SetActive(Lock_);
  UnlockIco->SetActive(!Lock_);
}

float GunChoosenStamp::Clicked() {
  // Lock_ starts out true, so a stamp takes no taps until Init has read the purchase.
  if (!Lock_) gunselect->GunChoosen(GunNum);
  return 0;
}

}  // namespace game
