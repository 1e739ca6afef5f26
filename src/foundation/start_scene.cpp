/*
 * Schedules the splash screen's sound and its change of scene, which Skip can bring forward.
 */
#include "foundation/start_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "foundation/distributed_prefs.h"

namespace game {

void StartScene::Start() {
  Sound->PlayDelayed(SoundDelay);
  SkipButton->SetActive(DistributedPrefs::GetInt("TutorialDone") != 0);
  Invoke(&StartScene::RunScene, Delay);
}

void StartScene::RunScene() { engine::LoadScene(Scene); }

void StartScene::Skip() {
  // Otherwise the delayed call would stay pending and could load the scene again.
  CancelInvoke(&StartScene::RunScene);
  RunScene();
}

void QuickLoader::OnCreate() { engine::LoadScene("Intro_level1"); }

}  // namespace game
