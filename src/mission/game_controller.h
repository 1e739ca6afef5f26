#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/scene.h"
#include "foundation/enums.h"
#include "mission/payout.h"
#include "progression/daily/daily_reward_enum.h"

namespace engine {
class AudioSource;
}

namespace game {

class AutoAimViewFinder;
class BossController;
class BuyItemHUDController;
class BuySilverHUDController;
class CameraController;
class CountingObj;
class GameplayMissionStatus;
class GUIController;
class HintsController;
class MercenaryAIController;
class PlayerController;
class SharePopup;
class ShowMissionComplete;
class WaveManagerv2;

enum class IntroOutroEnum { NOPE, INTRO, OUTRO };

/// Runs a mission from the loading screen's hand-over to the result screen, and is how everything
/// else in a mission's scene finds the rest.
///
/// A mission has two kinds of pause. A time scale of 0 is a panel that the player will close again.
/// `isPause` means that there is no fight: it has not begun, or it is over.
class GameController : public engine::Component {
 public:
  static constexpr int kRevivePrice = 5;
  static constexpr int kFirstTutorialPage = 14;

  static inline engine::Ref<GameController> instance;
  static inline bool isPause = false;
  /// Some mission has started since the app did.
  static inline bool inGame = false;
  /// The player is in a mission's scene.
  static inline bool isInGame = false;

  engine::Ref<PlayerController> playercontroller;
  engine::Ref<CameraController> cameraController;
  engine::Ref<engine::GameObject> GunCamera;
  engine::Ref<AutoAimViewFinder> autoAimViewFinder;
  engine::Ref<engine::GameObject> NormalViewFinder;
  engine::Ref<engine::GameObject> AutoAimSwitch;

  engine::Ref<WaveManagerv2> wavemanager;
  engine::Ref<engine::GameObject> BossSpawnPlaceHolder;
  /// For even and for odd missions.
  std::array<engine::Template, 2> Bosses;
  engine::Ref<engine::GameObject> MerceneryPlaceHolder;
  /// By mercenary id, from 1.
  std::vector<engine::Template> Mercerys;
  /// Copies of these are made as the scene starts.
  std::vector<engine::Template> TestObjs;

  engine::Ref<GUIController> guicontroller;
  engine::Ref<GameplayMissionStatus> gameplayMissionStatus;
  engine::Ref<HintsController> hintsController;
  engine::Ref<BuyItemHUDController> buyItemHUDController;
  engine::Ref<BuySilverHUDController> buySilverHUDController;
  engine::Ref<CountingObj> countingObj;
  engine::Ref<ShowMissionComplete> showMissionComplete;
  engine::Ref<SharePopup> sharePopup;
  engine::Ref<engine::GameObject> Revive;
  engine::Ref<engine::GameObject> ExitPopup;
  engine::Ref<engine::GameObject> HealMercenaryButton;
  engine::Ref<engine::GameObject> GrenadeHint;
  /// From kFirstTutorialPage on.
  std::vector<engine::Ref<engine::GameObject>> TutorialPages;

  bool TurnOnIntro = true;
  /// Carries the map's IIntroOutro, if it has one.
  engine::Ref<engine::GameObject> IntroOutro;
  engine::Ref<engine::GameObject> SkipIntroOutroButton;

  engine::Ref<engine::AudioSource> Win;
  engine::Ref<engine::AudioSource> Lose;
  using Needs =
      engine::Needs<&GameController::playercontroller, &GameController::GunCamera,
                    &GameController::autoAimViewFinder, &GameController::wavemanager,
                    &GameController::BossSpawnPlaceHolder, &GameController::gameplayMissionStatus,
                    &GameController::hintsController, &GameController::buyItemHUDController,
                    &GameController::countingObj, &GameController::showMissionComplete,
                    &GameController::Revive, &GameController::ExitPopup,
                    &GameController::HealMercenaryButton, &GameController::SkipIntroOutroButton,
                    &GameController::Win, &GameController::Lose>;
  engine::Ref<engine::AudioSource> MercenaryDying;
  std::vector<engine::Ref<engine::AudioSource>> LowHpSound;

  GameModeEnum gamemode = GameModeEnum::Nope;
  GameDifficultyEnum difficulty = GameDifficultyEnum::Nope;
  /// The row in the mission tables, and the number that the player knows it by.
  int Mission = kDefaultMission;
  int Missiontxt = kDefaultMission;
  int EnemyToKill = 0;
  float TimeToSurvive = 0;
  DailyRewardEnum dailyReward = DailyRewardEnum::Nope;
  IntroOutroEnum introOutroEnum = IntroOutroEnum::NOPE;
  engine::Ref<BossController> BossToKill;
  engine::Ref<MercenaryAIController> MercenaryHired;
  /// The props that auto-aim and explosions know of. Each carries an IShootingDown.
  std::array<engine::Ref<engine::GameObject>, 10> ShootingDownObjects;
  bool CanPause = true;
  /// The tutorial has had its intro.
  bool resumetointro = false;

  /// This mission's counts. They reach the player's record when it ends.
  int Exp = 0;
  int EnemyKilled = 0;
  int Headshots = 0;
  int CriticalHits = 0;
  int Shots = 0;
  int Hits = 0;
  /// Set once the outcome is decided.
  Payout paid;

  void Start() override;
  void Update() override;

  void StartIntro();
  void SkipIntroOutro();

  void PauseButton();
  void ResumeButton();
  void ExitButton();
  void ReviveOk();
  void ReviveCancel();

  void Reload();
  void BuyAmmo();
  /// Cools the gun in hand for silver. Returns the price, if the player could pay it.
  std::optional<int> SkipOverheat();
  void HealMercenary();

  /// Does nothing for an object that cannot be shot down, or when every slot is taken.
  void AddShootingDownObjects(engine::Ref<engine::GameObject> object);
  void PlayLowHpSound();

  /// The fight is over for good, won or lost.
  bool HasStopped() const { return outcome_ != LastGame::NOPE; }
  /// What the tables pay for this mission, before any bonus.
  int BaseReward(CurrencyEnum currency) const;

 private:
  static constexpr int kDefaultMission = 7;

  void TakeDailyBonus();
  engine::Routine BeginOnceReleased();
  void StartMission();
  void LoadMission();
  void LoadMercenary();
  void StartWaveManager();

  /// False when the key leaves the rest of the frame undone.
  bool HandleBackKey();
  bool IsShopShowing() const;
  void ShowTutorialPage();

  void UpdateRequiremen();
  bool IsGoalReached() const;
  void CountDown(int left, const char* one, const char* several);
  void Dead();
  void GiveUp();
  void StopGame(LastGame outcome);

  bool IsCutsceneDue(IntroOutroEnum cutscene) const;
  void EnterCutscene(IntroOutroEnum cutscene);
  void StartOutro();
  void StartOutro2();
  void StartEndGame();

  engine::Routine EndGame();
  /// Stores the outcome and all that it pays.
  void Settle();
  void StoreEquipment() const;
  void StoreStatistics() const;
  /// Adds the login bonus, and credits the truncated pay. `ungraded` is the silver before the
  /// grade.
  void Pay(float NormalReward, float GoldReward, float ungraded);

  LastGame outcome_ = LastGame::NOPE;
  /// The number that the countdown last showed.
  int Msg_ = 0;
};

}  // namespace game
