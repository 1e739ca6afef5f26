#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "mission/cutscenes/intro_outro.h"

namespace engine {
class Animator;
class AudioSource;
class Text;
}  // namespace engine

namespace game {

/// One map's numbers. Times are seconds from the start of their cutscene.
struct CutsceneScript {
  struct Step {
    float time;
    engine::Task task;
  };

  struct Arrival {
    float length;
    engine::Vec3 from, to;
    /// None where the train's own animation brings it in.
    std::optional<float> travel;
    float soundStops = 9;
    /// Camera switches and the like. Skipping drops those still to come.
    std::vector<Step> steps;
    bool heroActs = true;
    bool skipStopsSound = true;
    /// Draws among all lines, and so says nothing when it draws one without a sound.
    bool singleDraw = false;
  } intro;

  struct Departure {
    float length;
    engine::Vec3 to;
    float travel, delay;
    float soundStarts, soundStops;
    std::optional<float> cameraOff;
    bool singleDraw = false;
  } outro;
};

/// What the cutscenes of all maps share: the train rolls in or out, cameras switch, the hero
/// shows, and one line is spoken with its subtitle. Only the train, its sound and the two
/// subtitles have to be set.
class Cutscene : public engine::Component, public IIntroOutro {
 public:
  using Sounds = std::vector<engine::Ref<engine::AudioSource>>;

  engine::Ref<engine::GameObject> cameraIntro, cameraIntro2, cameraIntro3, cameraOutro;
  engine::Ref<engine::GameObject> Train;
  engine::Ref<engine::AudioSource> TrainSound;
  using Needs = engine::Needs<&Cutscene::TrainSound>;
  engine::Ref<engine::Animator> Hero;
  float delayHero = 0;

  engine::Ref<engine::Text> TextPlaceHolder, TextPlaceHolderShadow;
  /// Subtitle i belongs to sound i.
  std::vector<std::string> StartMissionText, EndMissionText;
  Sounds StartMissionSounds, EndMissionSounds;
  float StartSoundDelay = 0;
  float EndSoundDelay = 0;

  const CutsceneScript& Script() const { return script_; }

  /// Before any start, so that it cannot undo an intro that another start begins.
  void OnCreate() override { ShowHero(false); }
  float Intro() override;
  float Outro() override;
  void Skip() override;

  void StopTrainSound();
  void AnimationIntro();
  void OffCameraIntro();
  void OffCameraOutro();
  void StartMissionSoundPlay();
  void EndMissionSoundPlay();
  void HideText();

 protected:
  explicit Cutscene(CutsceneScript script) : script_(std::move(script)) {}

  // What a map does with props of its own.
  virtual void StageIntro() {}
  virtual void StageOutro() {}
  virtual void StageSkippedIntro() {}

  /// Passes over an object that the scene left out.
  static void Show(engine::Ref<engine::GameObject> object, bool shown);
  void ShowHero(bool shown);

 protected:
  /// Whether the outro has begun, which tells Skip which cutscene runs.
  bool outro_ = false;

 private:
  void Speak(const Sounds& sounds, const std::vector<std::string>& subtitles, bool singleDraw);

  CutsceneScript script_;
};

}  // namespace game
