/*
 * Runs one mission from the scene's start to its end. Start prepares the scene, and a routine
 * waits for the pause to lift before it begins the intro or StartMission, which loads the goal and
 * sets inGame. From then on Update checks goal and health while the game is not paused. A win or a
 * loss goes through StopGame, which sets isPause and so ends those checks. A win may lead to the
 * outro, and a death may first offer a revival.
 */
#include "mission/game_controller.h"

#include <algorithm>

#include "enemies/boss/boss_controller.h"
#include "enemies/mercenary/mercenary_ai_controller.h"
#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/core/time.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/mercenary_data.h"
#include "foundation/tables/mission_data.h"
#include "menus/menu_controller.h"
#include "mission/aim/auto_aim_view_finder.h"
#include "mission/consumables/hints_controller.h"
#include "mission/hud/displays.h"
#include "mission/hud/gui_controller.h"
#include "mission/payout.h"
#include "mission/player/player_controller.h"
#include "mission/result/gameplay_mission_status.h"
#include "mission/shooting_down.h"
#include "mission/tutorial/tutorial_controller.h"
#include "progression/daily/daily_reward_controller.h"
#include "services/glue/ad_manager.h"

namespace game {
namespace {

constexpr int kFrameRate = 60;
constexpr int kCountdownFrom = 5;
constexpr float kDissolveSeconds = 3;

}  // namespace

void GameController::Start() {
  isInGame = true;
  if (const auto ads = AdManager::Instance(); ads && ads->initialized) {
    ads->IncreaseGameplayCounter();
  }
  instance = this;
  engine::time::SetTargetFrameRate(kFrameRate);
  for (const auto& source : TestObjs) {
    engine::Instantiate(source, engine::Vec3(0), Owner()->LocalRotation());
  }
  Global::BackAction = nullptr;
  GameplayMissionStatus::CanExitToMenu = false;
  HealMercenaryButton->SetActive(false);
  TakeDailyBonus();
  StartRoutine(&GameController::BeginOnceReleased);
}

void GameController::TakeDailyBonus() {
  if (!DailyRewardController::CanGetDailyReward()) return;
  dailyReward = DailyRewardEnum(DailyRewardController::GetRewardNo());
  DailyRewardController::GetReward();
  guicontroller->BonusText->text = BonusOf(dailyReward).banner;
  guicontroller->Bonus->SetActive(true);
}

engine::Routine GameController::BeginOnceReleased() {
  co_await engine::Until([] { return !isPause; });
  // The tutorial goes straight to the mission, even if an intro is due.
  if (!MenuController::IsTutorial && IsCutsceneDue(IntroOutroEnum::INTRO)) {
    StartIntro();
  } else {
    StartMission();
  }
}

void GameController::StartMission() {
  Global::BackAction = nullptr;
  introOutroEnum = IntroOutroEnum::NOPE;
  playercontroller->Owner()->SetActive(true);
  SkipIntroOutroButton->SetActive(false);
  GunCamera->SetActive(true);
  ShootingDownObjects = {};
  guicontroller->Owner()->SetActive(true);
  gameplayMissionStatus->Owner()->SetActive(false);
  // Has to come before the waves are switched on below, because it gives the wave manager its
  // mission number.
  LoadMission();
  LoadMercenary();
  // In the tutorial the waves are left for StartWaveManager to turn on.
  if (!MenuController::IsTutorial) wavemanager->Owner()->SetActive(true);
  inGame = true;
}

void GameController::LoadMission() {
  // A mission number of 0 is replaced in MissionData itself, so later readers find the default
  // there too.
  if (MissionData::MissionToRun == 0) MissionData::MissionToRun = kDefaultMission;
  Mission = MissionData::MissionToRun;
  Missiontxt = MissionData::MissionToRuntxt;
  gamemode = MissionData::GameModeToRun;
  difficulty = MissionData::GameDifficultyToRun;
  wavemanager->Mission = Mission;

  const bool timed = gamemode == GameModeEnum::SurviveMode;
  guicontroller->skull->SetActive(!timed);
  guicontroller->time->SetActive(timed);
  if (timed) {
    TimeToSurvive = MissionData::GetConditionToPassSurvive(difficulty, Mission);
  } else if (gamemode == GameModeEnum::KillMode) {
    EnemyToKill = MissionData::GetConditionToPassKillMode(difficulty, Mission);
  } else if (gamemode == GameModeEnum::KillBoss) {
    // The bosses repeat: with 3 of them, mission 7 gets index 1. The list must not be empty.
    BossToKill =
        engine::Instantiate(Bosses[Mission % Bosses.size()], BossSpawnPlaceHolder->Position(),
                            BossSpawnPlaceHolder->Rotation())
            ->Get<BossController>();
    autoAimViewFinder->targetboss = BossToKill;
  }
}

void GameController::LoadMercenary() {
  const int hired = MercenaryData::MercenaryHired();
  // Hired numbers start at 1, so 2 picks entry 1, and 0 means nobody. A mercenary already here is
  // kept rather than built twice.
  if (hired == 0 || MercenaryHired) return;
  engine::Build([&] {
    const auto mercenary = engine::Instantiate(Mercerys.at(hired - 1), MerceneryPlaceHolder);
    MercenaryHired = mercenary->Get<MercenaryAIController>();
    MercenaryHired->gameController = this;
  });
}

void GameController::StartWaveManager() {
  TutorialController::bool_time_to_pass_InGame = true;
  if (MenuController::IsTutorial) {
    TutorialController::bool_time_to_pass_minus_directions_InGame = true;
  }
  wavemanager->Owner()->SetActive(true);
}

void GameController::Update() {
  // Comes before the checks that can end the frame, so the tutorial clocks advance during a pause
  // as well.
  TutorialController::AdvanceClocks();
  if (!HandleBackKey()) return;
  ShowTutorialPage();
  if (isPause || !inGame) return;
  TimeToSurvive -= engine::time::Delta();
  UpdateRequiremen();
}

void GameController::ShowTutorialPage() {
  const int shown = MenuController::TutorialPage() - kFirstTutorialPage;
  if (!MenuController::IsTutorial || shown < 0) return;
  // Page kFirstTutorialPage + 1 shows entry 1 and hides the others. Earlier pages have returned
  // above and change nothing.
  for (int i = 0; i < std::ssize(TutorialPages); ++i) TutorialPages[i]->SetActive(i == shown);
}

void GameController::UpdateRequiremen() {
  if (gamemode == GameModeEnum::SurviveMode && TimeToSurvive <= kCountdownFrom) {
    // The cast drops the fraction, so 3.7 seconds reads as 3.
    CountDown(int(TimeToSurvive), " second left!", " seconds left!");
  } else if (gamemode == GameModeEnum::KillMode && EnemyToKill - EnemyKilled <= kCountdownFrom) {
    CountDown(EnemyToKill - EnemyKilled, " zombie left!", " zombies left!");
  }

  // The goal is checked before health, so reaching it in the frame of the player's death is a win.
  if (IsGoalReached()) {
    StopGame(LastGame::WIN);
    if (IsCutsceneDue(IntroOutroEnum::OUTRO)) {
      StartOutro();
    } else {
      StartRoutine(&GameController::EndGame);
    }
  } else if (int(playercontroller->HP) <= 0) {
    Dead();
  }
}

bool GameController::IsGoalReached() const {
  switch (gamemode) {
    case GameModeEnum::KillMode:
      return EnemyKilled >= EnemyToKill;
    case GameModeEnum::SurviveMode:
      return TimeToSurvive <= 0;
    case GameModeEnum::KillBoss:
      // An empty reference must not count as a beaten boss.
      return BossToKill && BossToKill->HP <= 0;
    default:
      return false;
  }
}

void GameController::CountDown(int left, const char* one, const char* several) {
  // UpdateRequiremen calls this frame after frame; Msg_ lets a number through just when it
  // changes.
  if (left == Msg_) return;
  Msg_ = left;
  countingObj->text->text = std::to_string(left) + (left == 1 ? one : several);
  countingObj->Show();
}

// Update can come here frame after frame while the offer is open, since isPause is not set, so
// these steps have to bear repetition.
void GameController::Dead() {
  if (Global::GetCurency(CurrencyEnum::GoldCoins) < kRevivePrice) return GiveUp();
  engine::time::SetScale(0);
  Revive->SetActive(true);
}

void GameController::GiveUp() {
  if (HasStopped()) return;
  Revive->SetActive(false);
  // Dead may have stopped time, so it has to run again before EndGame starts.
  engine::time::SetScale(1);
  StopGame(LastGame::LOST);
  StartRoutine(&GameController::EndGame);
}

void GameController::StopGame(LastGame outcome) {
  outcome_ = outcome;
  wavemanager->Owner()->SetActive(false);
  for (const auto& zombie : wavemanager->Zombies()) {
    zombie->StarDeessolveAnim();
    zombie->HP = 0;
    zombie->AI = EnemyAI::Stop;
    // Destruction waits 3 seconds to leave time for the dissolve started above.
    engine::Destroy(zombie->Owner(), kDissolveSeconds);
  }
  for (const auto& prop : ShootingDownObjects) engine::Destroy(prop);
  hintsController->MedkitHintHide();
  // Without this the next frame would find the goal still reached and end the mission again.
  isPause = true;
}

void GameController::AddShootingDownObjects(engine::Ref<engine::GameObject> object) {
  if (!object->Get<IShootingDown>()) return;
  // Takes the first empty slot. With none free the object goes unrecorded, and StopGame will not
  // remove it.
  const auto slot = std::ranges::find_if(ShootingDownObjects, std::logical_not());
  if (slot != ShootingDownObjects.end()) *slot = object;
}

}  // namespace game
