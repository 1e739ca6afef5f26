#include "progression/loadout/gun_select.h"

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
constexpr engine::Vec2 kFirstStamp{-300, 300};
constexpr engine::Vec2 kPitch{300, -150};
constexpr float kTakenAlpha = 0.3f;
constexpr float kUnboughtOpacity = 0.5f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kCloseLock = 0.5f;

}  // namespace

void GunSelect::Init() {
  for (int i = 0; i < GunData::GetGunCount(); ++i) {
    const engine::Vec2 at = kFirstStamp + kPitch * engine::Vec2(i % kColumns, i / kColumns);
    const auto stamp = CreationHelper::SpawnLocal<GunChoosenStamp>(GunTemplate, Owner(), {at, -1});
    stamp->gunselect = this;
    stamp->GunNum = i + 1;
    stamp->GunName->text = GunData::GetGunName(i + 1);
    stamp->GunTexture->sprite = gunsInfo.at(i);
    Guns_.push_back(stamp);
  }
}

void GunSelect::UpdateGunSelect() {
  gunX_ = missionArmory->weaponFocus() == WeaponEnum::Primary ? GunData::GetSecondaryWeapon()
                                                              : GunData::GetPrimaryWeapon();
  for (const auto& stamp : Guns_) {
    stamp->Init();
    engine::tween::FadeTo(stamp->Owner(), stamp->GunNum == gunX_ ? kTakenAlpha : 1,
                          {.time = kFadeSeconds});
  }
}

void GunSelect::GunChoosen(int ID) {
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
  if (!Lock_) gunselect->GunChoosen(GunNum);
  return 0;
}

}  // namespace game
