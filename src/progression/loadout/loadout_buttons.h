#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/game_object.h"
#include "foundation/enums.h"
#include "mission/input/clickable.h"

namespace game {

class MissionArmory;
enum class WeaponEnum;

/// A button of the loadout pane. None of them locks taps.
class LoadoutButton : public engine::Component, public IClickable {
 public:
  engine::Ref<MissionArmory> missionarmory;

  float Clicked() final {
    Act(*missionarmory);
    return 0;
  }

 private:
  virtual void Act(MissionArmory& armory) = 0;
};

/// An offer. One tap selects it, and a second right after equips or buys it.
class BoostButton : public LoadoutButton {
 public:
  BoostEnum boostenum = BoostEnum::NOPE;
  engine::Sprite texture;

  void Update() override;

 private:
  void Act(MissionArmory& armory) override;

  /// The seconds left for the second tap.
  float DoubleClick_ = 0;
};

class EquipBoostButton : public LoadoutButton {
  void Act(MissionArmory& armory) override;
};

class BuyBoostButton : public LoadoutButton {
  void Act(MissionArmory& armory) override;
};

/// A boost slot. A tap empties it, or offers to unlock it.
class UnequipBoost : public LoadoutButton {
 public:
  int slot = 0;

  /// In gold. It doubles from slot to slot.
  int UnlockPrice() const;
  void UnlockBoostSlot();

 private:
  void Act(MissionArmory& armory) override;
};

/// Sells one grenade or one medkit.
class SupplyButton : public LoadoutButton {
 public:
  /// In gold.
  const int price;

 protected:
  SupplyButton(int price, const char* question, void (*stock)(int))
      : price(price), question_(question), stock_(stock) {}

  void Buy();

 private:
  void Act(MissionArmory& armory) override;

  const char* question_;
  void (*stock_)(int count);
};

class BuyOneGrenade : public SupplyButton {
 public:
  BuyOneGrenade();

  void BuyGrenade() { Buy(); }
};

class BuyOneMedKit : public SupplyButton {
 public:
  BuyOneMedKit();

  void BuyMedkit() { Buy(); }
};

class ArmorRepair : public LoadoutButton {
  void Act(MissionArmory& armory) override;
};

class ArmorUpgrade : public LoadoutButton {
  void Act(MissionArmory& armory) override;
};

class EquipWeapon : public LoadoutButton {
 public:
  WeaponEnum weaponenum{};

 private:
  void Act(MissionArmory& armory) override;
};

class PlayMission : public LoadoutButton {
  void Act(MissionArmory& armory) override;
};

}  // namespace game
