// When a mission's cutscenes play, and what is hidden meanwhile.

#include "enemies/waves/wave_manager.h"
#include "engine/audio/audio_source.h"
#include "foundation/global.h"
#include "menus/menu_controller.h"
#include "mission/cutscenes/intro_outro.h"
#include "mission/game_controller.h"
#include "mission/hud/displays.h"
#include "mission/hud/gui_controller.h"
#include "mission/player/player_controller.h"
#include "mission/result/gameplay_mission_status.h"
#include "platform/preferences.h"

namespace game {
namespace {

constexpr float kTutorialWavesDelay = 11;
constexpr float kBannerSeconds = 2;

/// Each map remembers, under its scene's name, the last of its cutscenes to have played.
IntroOutroEnum LastPlayed() {
  return IntroOutroEnum(platform::Preferences::GetInt(engine::SceneName()));
}

// The enumerator's number is what gets stored, so reordering IntroOutroEnum would change the
// meaning of existing saves.
void MarkPlayed(IntroOutroEnum cutscene) {
  platform::Preferences::SetInt(engine::SceneName(), int(cutscene));
  platform::Preferences::Save();
}

}  // namespace

// A cutscene is due only when its predecessor was the last to play. With 0 stored the intro (1) is
// due, with 1 the outro (2), and with 2 neither, so each plays once per map and the outro never
// comes before the intro.
bool GameController::IsCutsceneDue(IntroOutroEnum cutscene) const {
  return IntroOutro && TurnOnIntro && int(LastPlayed()) == int(cutscene) - 1;
}

void GameController::EnterCutscene(IntroOutroEnum cutscene) {
  introOutroEnum = cutscene;
  guicontroller->Owner()->SetActive(false);
  gameplayMissionStatus->Owner()->SetActive(false);
  playercontroller->Owner()->SetActive(false);
  GunCamera->SetActive(false);
  SkipIntroOutroButton->SetActive(true);
}

void GameController::StartIntro() {
  // The tutorial asks for the intro whatever the map, and its waves wait for it.
  if (!IntroOutro) return StartWaveManager();

  // Marked before it plays, so an intro that is skipped or cut off still counts as played.
  MarkPlayed(IntroOutroEnum::INTRO);
  Global::AppendBackAction(WhileAlive(&GameController::SkipIntroOutro));
  EnterCutscene(IntroOutroEnum::INTRO);
  // Intro() hands back the delay after which the mission starts, as Outro() does for the end of
  // the game.
  Invoke(&GameController::StartMission, IntroOutro->Get<IIntroOutro>()->Intro());
  if (MenuController::IsTutorial) Invoke(&GameController::StartWaveManager, kTutorialWavesDelay);
}

void GameController::StartOutro() {
  MarkPlayed(IntroOutroEnum::OUTRO);
  showMissionComplete->Show();
  Win->Play();
  Invoke(&GameController::StartOutro2, kBannerSeconds);
}

void GameController::StartOutro2() {
  Global::BackAction = WhileAlive(&GameController::SkipIntroOutro);
  showMissionComplete->Owner()->SetActive(false);
  EnterCutscene(IntroOutroEnum::OUTRO);
  Invoke(&GameController::StartEndGame, IntroOutro->Get<IIntroOutro>()->Outro());
}

void GameController::StartEndGame() {
  Global::BackAction = nullptr;
  guicontroller->Owner()->SetActive(true);
  introOutroEnum = IntroOutroEnum::NOPE;
  SkipIntroOutroButton->SetActive(false);
  StartRoutine(&GameController::EndGame);
}

// Runs the next stage at once, then cancels the delayed call that would have run it again. Without
// the cancelling, a skipped outro would reach EndGame twice, and Settle would pay twice.
void GameController::SkipIntroOutro() {
  if (introOutroEnum == IntroOutroEnum::OUTRO) {
    StartEndGame();
  } else if (introOutroEnum == IntroOutroEnum::INTRO) {
    StartMission();
    // In the tutorial the waves may still be waiting for their own delay, so that call is dropped
    // and the wave manager is switched on directly.
    CancelInvoke(&GameController::StartWaveManager);
    wavemanager->Owner()->SetActive(true);
  }
  CancelInvoke(&GameController::StartMission);
  CancelInvoke(&GameController::StartEndGame);
  IntroOutro->Get<IIntroOutro>()->Skip();
}

}  // namespace game
