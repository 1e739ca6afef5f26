#pragma once

namespace playtest {

class MenuHand;

/// The damage a second that a gun keeps up, reloads included. A fatal hit counts for the whole of
/// a middling zombie.
float Firepower(int gun, int level);

/// Whether the silver in hand would pay for any gun or upgrade that is on sale.
bool IsFirepowerWithinReach();

/// Spends what the player has earned, and nothing else.
class Shopping {
 public:
  /// A frugal shopper buys only ammunition.
  Shopping(MenuHand& hand, bool isFrugal) : hand_(hand), isFrugal_(isFrugal) {}

  /// From the start screen and back to it. Returns how many guns and upgrades it has bought.
  int VisitWeapons();
  /// On the loadout: the best gun, armour, and more supplies for each mission just lost.
  void KitOut(int losses);

 private:
  bool BuyFirepower();
  void BuyClips();
  void BuySupplies(int losses);
  void MendArmor();
  void Focus(int gun);

  MenuHand& hand_;
  bool isFrugal_;
};

}  // namespace playtest
