#pragma once

#include <optional>
#include <vector>

#include "menus/pane.h"
#include "progression/loadout/boost.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class GunSelect;
class PopupController;
class UpperBarcontroller;
enum class WeaponEnum;

/// The loadout pane, the last stop before a mission: guns, supplies, armour and boosts.
class MissionArmory : public engine::Component, public IPane {
 public:
  using Object = engine::Ref<engine::GameObject>;

  static constexpr BookSlide kLeftSlide{BookSlide::Side::Left, {-175, 105}, {-1000, 105}};
  static constexpr BookSlide kRightSlide{BookSlide::Side::Right, {0, 0}, {1000, 0}};
  /// The player level from which there is armour.
  static constexpr int kArmorLevel = 5;

  static inline engine::Ref<MissionArmory> instance;

  engine::Ref<PopupController> popupcontroller;
  engine::Ref<UpperBarcontroller> upperBarcontroller;
  engine::Ref<GunSelect> gunselect;
  Object LeftBook, RightBook, PlayButton, Fade;
  engine::Ref<engine::AudioSource> ShowHideAudio;

  engine::Ref<engine::SpriteRenderer> PrimaryGunPlaceHolder, SecondaryGunPlaceHolder;
  engine::Ref<engine::Text> PrimaryGunName, SecondaryGunName;
  Object SecondaryGunLock;
  engine::Ref<engine::Text> Medkit, Grenade;
  /// The first picture of each is tinted by whether the button can be used.
  Object ArmorUpgradeButton, ArmorRepairButton;
  engine::Ref<engine::Text> ArmorDesc;

  std::vector<BoostSlot> BoostSlots;
  /// The eight boosts, then an entry for an empty slot and one for a locked slot.
  std::vector<game::Boost> Boosts;
  engine::Sprite Nope;
  /// The selected offer: its picture, its name, and the button that buys it with its price.
  engine::Ref<engine::SpriteRenderer> BoostPlaceHolder;
  engine::Ref<engine::Text> BoostDesc;
  Object BuyButton;
  engine::Ref<engine::Text> BoostPrice;
  using Needs = engine::Needs<&MissionArmory::popupcontroller, &MissionArmory::upperBarcontroller,
                              &MissionArmory::gunselect, &MissionArmory::ShowHideAudio,
                              &MissionArmory::ArmorDesc, &MissionArmory::BoostPlaceHolder,
                              &MissionArmory::BoostDesc, &MissionArmory::BoostPrice>;

  void OnCreate() override;
  float Show() override;
  float Hide() override;
  /// Stores the slots' boosts and loads the mission, unless the player is unarmed.
  void PlayMission();

  /// The slot that the picker is filling.
  WeaponEnum weaponFocus() const { return weaponFocus_; }
  void ChangeGun(WeaponEnum weapon);
  void CloseChangeGun();
  void UnlockSecondaryAction();
  void SetGun(int ID);
  void UpdateGun();

  void ArmorUpdate();
  /// The stored armour, but for the part that the bar is still filling up to.
  int ShownArmor() const;
  void ArmorUpgrade();
  void ArmorUpgradeConfirm();
  void ArmorRepair();
  void ArmorRepairConfirm();

  /// Null for a kind that is not listed.
  const game::Boost* GetBoost(BoostEnum boost) const;
  const game::Boost& Selected() const { return *GetBoost(Boost_); }
  /// Empties the slots.
  void BoostSlotUpdate();
  void BoostUpdate();
  /// Selects an offer. The next four act on the selected one.
  void SetBoost(BoostEnum boost, const engine::Sprite& sprite);
  void EquipBoost();
  void BuyBoost();
  void BoostBought();
  void BoostDoubleClick();
  void UnequipBoost(int i);

 private:
  void StartRefill(CurrencyEnum currency, int price);
  engine::Routine FillArmor();

  /// Tells the player so, if it is.
  bool SelectedIsLocked();
  void UpdateBuyButton();

  WeaponEnum weaponFocus_{};
  BoostEnum Boost_ = BoostEnum::INFINITE_BULLETS;
  /// The armour that the bar shows while it fills.
  std::optional<int> shownArmor_;
};

}  // namespace game
