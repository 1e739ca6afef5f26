#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "mission/input/clickable.h"
#include "mission/payout.h"

namespace engine {
class Text;
}

namespace game {

class GameController;
class IconPulse;
class ShareButton;

/// The result screen. It counts the mission's experience into the player's, turns the health that
/// is left into medals, and leads back to the menu.
class GameplayMissionStatus : public engine::Component, public IClickable {
 public:
  static inline bool CanExitToMenu = false;

  engine::Ref<GameController> gameController;
  /// The backdrops of a win and of a loss.
  engine::Ref<engine::GameObject> BlueFade, RedFade;
  engine::Ref<engine::GameObject> TapToExit;
  engine::Ref<ShareButton> shareButton;

  engine::Ref<engine::Text> Lv, Exp;
  engine::Ref<engine::GameObject> LvlBar;
  engine::Ref<IconPulse> ExpIco;

  engine::Ref<engine::Text> Hp, Armor;
  /// `HpBar` drains into the medals while `_HpBar` stays behind it.
  engine::Ref<engine::GameObject> HpBar, _HpBar, ArmorBar;
  engine::Ref<IconPulse> HpIco, ArmorIco, ArmorTextPulse;

  engine::Ref<engine::Text> Kills, Headshots, CriticalHits;

  engine::Ref<engine::GameObject> REWARD;
  engine::Ref<engine::Text> RewardSilverCoins, RewardGoldCoins, Bonus;

  engine::Ref<engine::Text> Rank;
  engine::Ref<engine::GameObject> RankSeal;
  using Needs = engine::Needs<&GameplayMissionStatus::TapToExit,
                              &GameplayMissionStatus::shareButton, &GameplayMissionStatus::ExpIco,
                              &GameplayMissionStatus::REWARD, &GameplayMissionStatus::RankSeal>;
  /// Optional: a flourish as a rank is stamped.
  engine::Template RankFX;
  /// The medals start hidden, and their shines transparent.
  engine::Ref<engine::GameObject> Rank2, Rank3, Rank4, Rank5;
  engine::Ref<engine::GameObject> Rank2ShineMaterial, Rank3ShineMaterial, Rank4ShineMaterial,
      Rank5ShineMaterial, Rank51ShineMaterial;

  void Win();
  void Lose();
  /// Once the payout has been credited.
  void StartShow();

  float Clicked() override;

  /// Draws the level and the experience as they stand.
  void UpdateStats();
  /// Awards the top medal if any armour is left.
  engine::Routine ArmorUpdate();
  /// Writes the rank that the drained health has earned.
  engine::Routine PlayerShineRank();
  void RankGranted(const std::string& rank);
  void ContinueLoadingAd() { ContinueLoading(); }

 private:
  void Show(const Experience& shown);
  engine::Routine ExpBarUpdate();
  void CanExit();
  engine::Routine HPBarUpdate();
  void ShowMedal(int rank);
  /// The medal of the grade that the mission paid for.
  int PaidRank() const;
  engine::Routine AddReward();
  engine::Routine KillsScoreUpdate();
  engine::Routine HeadshotsScoreUpdate();
  engine::Routine CriticalHitsScoreUpdate();

  void LeaveIfAllowed();
  void NavToMenu();
  void InterstitialDismissed();
  void ContinueLoading();
  void ContinueLoadingv2();

  int HpSaved_ = 0;
  int RankNo_ = 1;
};

/// Leaves a result screen by way of the loading overlay.
class NavToMenu : public engine::Component, public IClickable {
 public:
  float Clicked() override;
};

}  // namespace game
