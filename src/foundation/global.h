#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "foundation/enums.h"

namespace game {

/// The player's lasting state, and the little that all scenes share while the game runs. Every
/// write of a stored value is saved before it returns, and none refreshes a display.
class Global {
 public:
  /// The screen that layouts are made for.
  static constexpr int WIDTH = 1024;
  static constexpr int HEIGHT = 768;
  static constexpr int MissionsOnMap = 3;
  /// The amount of a boost that is owned for good.
  static constexpr int kOwnedForGood = -1;

  /// What the back key does next, if anything. Whoever opens something that the key should close
  /// puts its closing action here, and clears it when closing by other means.
  static inline engine::Action BackAction;
  /// Adds to the pending action, so that one press of the key runs both.
  static void AppendBackAction(engine::Action action);
  /// Runs the pending action, then clears it. Returns false when there was none.
  static bool RunBackAction();

  static inline engine::Event<> ChangeMusicVolume;
  static inline engine::Event<> ChangeSoundVolume;
  static inline engine::Event<> ChangeExp;

  /// Grants the starting silver and gold, on the first run only.
  static void Init();

  /// Silver.
  static int SoftBalance();
  static void SetSoftBalance(int silver);
  /// Gold.
  static int HardBalance();
  static void SetHardBalance(int gold);

  /// A currency may be given by its enumerator's name. An unknown one reads 0 and takes nothing.
  static int GetCurency(CurrencyEnum currency);
  static int GetCurency(std::string_view currency);
  static void CreditBalance(CurrencyEnum currency, int reward);
  static void CreditBalance(std::string_view currency, int reward);
  /// There is no floor: the caller checks the balance first.
  static void DebitBalance(CurrencyEnum currency, int reward);
  static void DebitBalance(std::string_view currency, int reward);

  /// Experience over the whole game. Writing it may raise the level, and never lowers it.
  static int Exp();
  static void SetExp(int exp);
  static void AddExp(int exp);
  static int Lvl();
  /// The total experience at which the next level is reached.
  static int ExpToLvlUp();
  /// The experience that the current level spans.
  static int ExpForNextLv();
  /// The experience that `level` spans.
  static int ExpForLevel(int level);
  static void CheckLvl();
  static void LvlUp();
  /// The level up to which level-up rewards have been handed out.
  static int LvlShowPopup();
  static void SetLvlShowPopup(int level);

  static int GetBoostAmount(BoostEnum boost);
  /// Leaves a boost that is owned for good as it is.
  static void SetBoostAmount(BoostEnum boost, int amount);
  /// For the boosts that are used up; a negative amount uses them.
  static void AddBoostAmount(BoostEnum boost, int amount);
  /// As above, through DistributedPrefs.
  static int GetBoostAmountICloude(BoostEnum boost);
  static void SetBoostAmountICloude(BoostEnum boost, int amount);

  static int Grenade();
  static void SetGrenade(int count);
  static void AddGrenades(int count);
  static int Medkit();
  static void SetMedkit(int count);
  static void AddMedkits(int count);
  /// Armour points carried into the next mission.
  static int Armor();
  static void SetArmor(int points);
  static int ArmorMAX();
  static void SetArmorMAX(int points);
  static int ArmorLv();
  static void SetArmorLv(int level);

  static bool MusicVolume();
  static void SetMusicVolume(bool on);
  static bool SoundVolume();
  static void SetSoundVolume(bool on);
  static bool Notyfication();
  static void SetNotyfication(bool on);
  static int Sensitivity();
  static void SetSensitivity(int step);
  static bool NoAds();
  static void SetNoAds(bool on);

  /// Not stored. Writing it feeds the rating prompt's counters.
  static LastGame LastGameStatus();
  static void SetLastGameStatus(LastGame status);
  /// Once true, it stays so.
  static bool FirstPurchaseBonusRewarded();
  static void SetFirstPurchaseBonusRewarded(bool rewarded);
  /// Wins still needed before the map offers the boss.
  static int MissionToBoss();
  static void SetMissionToBoss(int wins);
  /// Starts of the app.
  static int SesionCounter();
  static void SetSesionCounter(int count);
  /// Visits to the bank.
  static int ShopEntry();
  static void SetShopEntry(int count);
  static int PurchaseCounter();
  static void SetPurchaseCounter(int count);
  static int RevivePurchased();
  static void SetRevivePurchased(int count);
  /// At the end of the last mission.
  static int HealthLeft();
  static void SetHealthLeft(int health);

  /// Returns to 0 at local midnight.
  static int ZombieKilledToday();
  static void SetZombieKilledToday(int count);
  static int ZombieKilledTotal();
  static void SetZombieKilledTotal(int count);
  static int Headshots();
  static void SetHeadshots(int count);
  static int CriticalHits();
  static void SetCriticalHits(int count);
  static int Hits();
  static void SetHits(int count);
  static int Shots();
  static void SetShots(int count);
  /// Missions finished, won or lost.
  static int TotalGameCounter();
  static void SetTotalGameCounter(int count);
  /// Missions won, then the wins by grade; grade D counts the missions lost.
  static int MissionDone();
  static void SetMissionDone(int count);
  static int MissionSDone();
  static void SetMissionSDone(int count);
  static int MissionADone();
  static void SetMissionADone(int count);
  static int MissionBDone();
  static void SetMissionBDone(int count);
  static int MissionCDone();
  static void SetMissionCDone(int count);
  static int MissionDDone();
  static void SetMissionDDone(int count);
  static int BossKilled();
  static void SetBossKilled(int count);
};

}  // namespace game
