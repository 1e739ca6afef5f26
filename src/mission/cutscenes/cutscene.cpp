/*
 * Plays a map's arrival and departure from the numbers in script_. Intro and Outro start the
 * train, its sound and a camera, queue the rest as timed calls, let the map add its part through
 * the Stage hooks, and return the script's length without waiting. Queued calls can therefore
 * outlast that length, and Skip has to cancel by task those that must not come. Outro sets outro_,
 * and Skip reads it to know how much to undo.
 */
#include "mission/cutscenes/cutscene.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/widgets/text.h"

namespace game {

using engine::Ease;
using engine::GameObject;
using engine::Ref;
namespace tween = engine::tween;

float Cutscene::Intro() {
  const CutsceneScript::Arrival& intro = script_.intro;
  ShowHero(true);
  if (intro.heroActs) Invoke(&Cutscene::AnimationIntro, delayHero);
  Invoke(&Cutscene::StartMissionSoundPlay, StartSoundDelay);
  Show(cameraIntro, true);

  TrainSound->Play();
  Invoke(&Cutscene::StopTrainSound, intro.soundStops);
  if (Train) Train->SetPosition(intro.from);
  if (Train && intro.travel)
    tween::MoveTo(Train, intro.to, {.time = *intro.travel, .ease = Ease::OutQuad});

  StageIntro();
  for (const auto& [time, task] : intro.steps) Invoke(task, time);
  return intro.length;
}

float Cutscene::Outro() {
  const CutsceneScript::Departure& outro = script_.outro;
  outro_ = true;
  ShowHero(true);
  Invoke(&Cutscene::EndMissionSoundPlay, EndSoundDelay);
  Show(cameraOutro, true);
  StageOutro();

  TrainSound->PlayDelayed(outro.soundStarts);
  Invoke(&Cutscene::StopTrainSound, outro.soundStops);
  if (Train)
    tween::MoveTo(Train, outro.to,
                  {.time = outro.travel, .delay = outro.delay, .ease = Ease::InQuad});
  if (outro.cameraOff) Invoke(&Cutscene::OffCameraOutro, *outro.cameraOff);
  return outro.length;
}

void Cutscene::Skip() {
  // Lines not yet begun are dropped. One already playing goes on, and its queued HideText is kept
  // so that the subtitle still goes away.
  CancelInvoke(&Cutscene::StartMissionSoundPlay);
  CancelInvoke(&Cutscene::EndMissionSoundPlay);
  CancelInvoke(&Cutscene::AnimationIntro);
  for (const auto& step : script_.intro.steps) CancelInvoke(step.task);
  for (const auto& camera : {cameraIntro, cameraIntro2, cameraIntro3}) Show(camera, false);
  // An outro runs on behind the end of the mission.
  if (outro_) return;

  // The queued StopTrainSound is not cancelled, so where the script turns this off the sound still
  // ends at soundStops.
  if (script_.intro.skipStopsSound) StopTrainSound();
  ShowHero(false);
  // The tween has to end before the train is placed, or it would go on moving the train from
  // there.
  tween::Stop(Train);
  StageSkippedIntro();
  Train->SetPosition(script_.intro.to);
}

void Cutscene::StopTrainSound() { TrainSound->Stop(); }

void Cutscene::AnimationIntro() {
  if (Hero) Hero->Play("Intro");
}

void Cutscene::OffCameraIntro() {
  ShowHero(false);
  Show(cameraIntro, false);
}

void Cutscene::OffCameraOutro() { Show(cameraOutro, false); }

void Cutscene::StartMissionSoundPlay() {
  Speak(StartMissionSounds, StartMissionText, script_.intro.singleDraw);
}

void Cutscene::EndMissionSoundPlay() {
  Speak(EndMissionSounds, EndMissionText, script_.outro.singleDraw);
}

void Cutscene::HideText() {
  TextPlaceHolderShadow->Owner()->SetActive(false);
  TextPlaceHolder->Owner()->SetActive(false);
}

void Cutscene::Show(Ref<GameObject> object, bool shown) {
  if (object) object->SetActive(shown);
}

void Cutscene::ShowHero(bool shown) {
  if (Hero) Hero->Owner()->SetActive(shown);
}

// With sounds at 0 and 2 and a gap at 1, the choices are 0 and 2, or 0, 1 and 2 for a single draw.
// They are indices into the full list, so the subtitle still matches the sound.
void Cutscene::Speak(const Sounds& sounds, const std::vector<std::string>& subtitles,
                     bool singleDraw) {
  std::vector<size_t> choices;
  for (size_t i = 0; i < sounds.size(); ++i) {
    if (singleDraw || sounds[i]) choices.push_back(i);
  }
  if (choices.empty()) return;
  const size_t line = engine::Dice().Pick(choices);
  // A sound that has no subtitle at its index is not played either.
  if (!sounds[line] || line >= subtitles.size()) return;

  for (const auto& label : {TextPlaceHolder, TextPlaceHolderShadow}) {
    label->text = subtitles[line];
    label->Owner()->SetActive(true);
  }
  sounds[line]->Play();
  Invoke(&Cutscene::HideText, sounds[line]->ClipLength());
}

}  // namespace game
