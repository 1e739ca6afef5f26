/*
 * Runs the loadout pane: it shows guns, boosts and armour, handles the gun picker and armour
 * purchases, and starts the mission. ChangeGun records which slot is being filled, and SetGun
 * later stores the gun there and redraws. Armour purchases go through a popup to StartRefill,
 * which stores the result at once and leaves FillArmor to animate it. CanPlayMission is off from
 * StartRefill until FillArmor ends, which holds back both the mission start and another repair.
 */
#include "progression/loadout/mission_armory.h"

#include <map>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/achievement_data.h"
#include "foundation/tables/boost_data.h"
#include "foundation/tables/gun_data.h"
#include "menus/menu_controller.h"
#include "menus/popups/popup_controller.h"
#include "menus/upper_barcontroller.h"
#include "menus/weapons/second_slot.h"
#include "mission/player/player_controller.h"
#include "platform/preferences.h"
#include "progression/loadout/gun_select.h"

namespace game {
namespace {

using enum CurrencyEnum;

constexpr engine::Color kUsable{0.45f, 0.6f, 0.01f};
constexpr engine::Color kUnusable{0.5f, 0.5f, 0.5f};
constexpr int kLastArmorLevel = 10;
constexpr int kArmorPerLevel = 10;
constexpr int kRepairPricePerPoint = 20;
constexpr int kRepairPricePerLevel = 50;

/// Earned by taking the boost into a mission.
const std::map<BoostEnum, int> kBoostAchievements = {{BoostEnum::NO_RELOAD, 31},
                                                     {BoostEnum::ARMOR_PIERCING_BULLET, 32},
                                                     {BoostEnum::INFINITE_BULLETS, 33}};

int RepairPrice() {
  // With 15 points missing at armour level 2 this is 15 * 20 + 2 * 50 = 400. The level part does
  // not depend on the damage.
  return (Global::ArmorMAX() - Global::Armor()) * kRepairPricePerPoint +
         Global::ArmorLv() * kRepairPricePerLevel;
}

bool ArmorIsWhole() { return Global::Armor() >= Global::ArmorMAX(); }

// Only the colour changes. Whether a tap has any effect is decided where the tap is handled.
void Tint(engine::Ref<engine::GameObject> button, bool usable) {
  button->GetInChildren<engine::SpriteRenderer>()->color = usable ? kUsable : kUnusable;
}

}  // namespace

void MissionArmory::OnCreate() {
  instance = this;
  // The play button is switched apart from the books, so it has to be hidden until Show.
  PlayButton->SetActive(false);
}

float MissionArmory::Show() {
  ShowHideAudio->Play();
  Fade->SetActive(true);
  PlayButton->SetActive(true);
  BoostSlotUpdate();
  BoostUpdate();
  ArmorUpdate();
  UpdateGun();
  kLeftSlide.Open(LeftBook);
  kRightSlide.Open(RightBook);
  return BookSlide::kSeconds;
}

float MissionArmory::Hide() {
  ShowHideAudio->Play();
  Fade->SetActive(false);
  PlayButton->SetActive(false);
  // A popup may have taken the picker's closer from the back key.
  gunselect->Owner()->SetActive(false);
  kLeftSlide.Close(LeftBook);
  kRightSlide.Close(RightBook);
  return BookSlide::kSeconds;
}

void MissionArmory::PlayMission() {
  // Gun numbers start at 1, so zero or less means an empty slot. One gun in either slot is enough
  // to play.
  if (GunData::GetPrimaryWeapon() <= 0 && GunData::GetSecondaryWeapon() <= 0) {
    popupcontroller->ShowInfoPopup("YOU NEED GUN!");
    return ChangeGun(WeaponEnum::Primary);
  }
  for (int i = 0; i < std::ssize(BoostSlots); ++i) {
    const BoostEnum boost = BoostSlots[i].BoostEnum;
    // Every slot is written, even an empty one, so that a boost stored there for an earlier
    // mission does not linger.
    BoostData::SetBoostEquiped(boost, i);
    if (kBoostAchievements.contains(boost)) {
      AchievementData::SetAchievementCompleteProgress(kBoostAchievements.at(boost), 100);
    }
  }
  engine::LoadScene("LoadGame");
}

void MissionArmory::ChangeGun(WeaponEnum weapon) {
  const engine::Action close = WhileAlive(&MissionArmory::CloseChangeGun);
  if (weapon != WeaponEnum::Secondary) {
    Global::BackAction = close;
  } else if (GunData::SecondaryGunIsUnlocked()) {
    Global::AppendBackAction(close);
  } else {
    // Leaves before the focus changes or the picker opens, so a locked slot cannot be given a gun
    // this way.
    return SecondSlot::Offer(*popupcontroller, WhileAlive(&MissionArmory::UnlockSecondaryAction));
  }
  // Has to come before UpdateGunSelect, which reads the focus to find the other slot's gun.
  weaponFocus_ = weapon;
  gunselect->Owner()->SetActive(true);
  gunselect->UpdateGunSelect();
}

void MissionArmory::CloseChangeGun() {
  // Gives up the back key along with the picker, so that a later press does not close it again.
  Global::BackAction = nullptr;
  gunselect->Owner()->SetActive(false);
}

void MissionArmory::UnlockSecondaryAction() {
  SecondSlot::Buy();
  UpdateGun();
}

void MissionArmory::SetGun(int ID) {
  if (weaponFocus_ == WeaponEnum::Secondary) {
    GunData::SetSecondaryWeapon(ID);
  } else {
    GunData::SetPrimaryWeapon(ID);
  }
  CloseChangeGun();
  UpdateGun();
}

void MissionArmory::UpdateGun() {
  const auto show = [this](int gun, engine::SpriteRenderer& picture, engine::Text& name) {
    picture.Owner()->SetActive(gun > 0);
    name.Owner()->SetActive(gun > 0);
    // An empty slot has no picture to look up: gun 0 would ask for index -1.
    if (gun <= 0) return;
    picture.sprite = gunselect->gunsInfo.at(gun - 1);
    name.text = GunData::GetGunName(gun);
  };
  // A locked second slot counts as empty, whatever gun is stored for it.
  const int secondary = GunData::SecondaryGunIsUnlocked() ? GunData::GetSecondaryWeapon() : 0;
  show(GunData::GetPrimaryWeapon(), *PrimaryGunPlaceHolder, *PrimaryGunName);
  show(secondary, *SecondaryGunPlaceHolder, *SecondaryGunName);
  SecondaryGunLock->SetActive(secondary <= 0);
}

// shownArmor_ holds a value only while the bar is being counted up. At other times the stored
// armour is shown.
int MissionArmory::ShownArmor() const { return shownArmor_.value_or(Global::Armor()); }

void MissionArmory::ArmorUpdate() {
  const bool unlocked = Global::Lvl() >= kArmorLevel;
  const int armor = ShownArmor();
  // The level in the text is written out, so it has to be changed along with kArmorLevel.
  ArmorDesc->text =
      unlocked ? fmt::format("HP {}/{}", armor, Global::ArmorMAX()) : "Unlock at level 5.";
  Tint(ArmorUpgradeButton, unlocked);
  // Looks at the stored armour and not the shown one, so the repair button turns grey as soon as
  // the repair is paid, while the number is still climbing.
  Tint(ArmorRepairButton, unlocked && !ArmorIsWhole());
  // With the button gone, the last level cannot be upgraded further from here.
  if (Global::ArmorLv() >= kLastArmorLevel) ArmorUpgradeButton->SetActive(false);
}

void MissionArmory::ArmorUpgrade() {
  // The price in gold is the current level, so going from level 3 to 4 costs 3.
  popupcontroller->Offer({GoldCoins, Global::ArmorLv(),
                          WhileAlive(&MissionArmory::ArmorUpgradeConfirm),
                          "Are you sure you\n want to upgrade the armor?\n It will cost"});
}

void MissionArmory::ArmorUpgradeConfirm() {
  // Spans StartRefill as well, so that the new level, the higher maximum, the price and the refill
  // are stored together.
  const platform::Preferences::Transaction together;
  // Read before the level goes up. Afterwards an upgrade offered for 3 gold would be charged at 4.
  const int price = Global::ArmorLv();
  Global::SetArmorLv(Global::ArmorLv() + 1);
  Global::SetArmorMAX(Global::ArmorMAX() + kArmorPerLevel);
  // An upgrade also fills the armour to its new maximum, with no repair price on top.
  StartRefill(GoldCoins, price);
}

void MissionArmory::ArmorRepair() {
  // While it is being counted up it has been paid for already.
  if (ArmorIsWhole() || !MenuController::CanPlayMission) return;
  popupcontroller->Offer({NormalCoins, RepairPrice(),
                          WhileAlive(&MissionArmory::ArmorRepairConfirm),
                          "Are you sure you\n want to repair thr armor?\n It will cost"});
}

// The price is worked out before StartRefill runs, because once the armour is whole the missing
// points would come to nothing.
void MissionArmory::ArmorRepairConfirm() { StartRefill(NormalCoins, RepairPrice()); }

void MissionArmory::StartRefill(CurrencyEnum currency, int price) {
  MenuController::CanPlayMission = false;
  // Must be taken before SetArmor below, as it is the value that the count starts from.
  shownArmor_ = Global::Armor();
  {
    // Payment and armour are stored as one, and before the animation, so leaving midway through
    // the count loses neither.
    const platform::Preferences::Transaction together;
    Global::DebitBalance(currency, price);
    Global::SetArmor(Global::ArmorMAX());
  }
  upperBarcontroller->UpdateStats();
  RestartRoutine(&MissionArmory::FillArmor);
}

engine::Routine MissionArmory::FillArmor() {
  // The armour was stored whole with its price, and the bar only catches up with it.
  while (*shownArmor_ < Global::Armor()) {
    // One point a frame, so going from 80 to 100 takes 20 frames.
    ++*shownArmor_;
    ArmorUpdate();
    co_await engine::NextFrame();
  }
  // From here ShownArmor reads the stored value again, which the count has just reached.
  shownArmor_.reset();
  MenuController::CanPlayMission = true;
}

}  // namespace game
