/*
 * Stages what the cutscenes of all levels share. StageCutscenes fills a script's fields with a
 * train pivot, sounds, a hero, subtitles and voices, and adds a component that watches the
 * mission's intro and outro state. When that state changes, the component switches the black bars,
 * the hero and the steam, and swaps one running pack for another. The order of the setup matters:
 * the object that carries hero and steam has to exist before either is hung from it, and the steam
 * needs the train's sound. EngineSmoke stands apart and is called by the levels that want it.
 */
#include "scenes/levels/staging/director.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/render/model_renderer.h"
#include "mission/game_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/levels/spoken_lines.h"
#include "scenes/levels/staging/steam_train.h"
#include "scenes/sounds.h"
#include "scenes/templates/effects.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

constexpr float kBarHeight = 76;

/// The hero's parting shots.
class CoveringFire : public engine::Component {
 public:
  Ref<engine::Animator> hero;
  Ref<GameObject> flash;
  Ref<engine::AudioSource> report;

  void Open() { StartRoutine(&CoveringFire::Fire); }

 private:
  // Each of the 4 bursts aims for 1.1 s and then fires 5 rounds of 2 * 0.055 s, so the whole
  // routine lasts about 4 * (1.1 + 0.55) = 6.6 s.
  engine::Routine Fire() {
    constexpr int kBursts = 4, kRounds = 5;
    constexpr float kBetweenBursts = 1.1f, kHalfRound = 0.055f;
    for (int burst = 0; burst < kBursts; ++burst) {
      hero->Play("Aim");
      co_await engine::Seconds(kBetweenBursts);
      hero->Play("Fire");
      for (int round = 0; round < kRounds; ++round) {
        report->Play();
        // The dark half comes second, so the flash is hidden whenever a burst ends and the hero
        // goes back to aiming or idling.
        for (const bool lit : {true, false}) {
          flash->SetActive(lit);
          co_await engine::Seconds(kHalfRound);
        }
      }
    }
    hero->Play("Idle");
  }
};

/// Brings on what belongs to the cutscenes alone, and clears it away for the fight.
class StageHand : public engine::Component {
 public:
  Ref<GameController> mission;
  // Held by value, because levels pass a temporary and the chases are read long after the setup
  // has returned.
  Direction direction;
  Ref<GameObject> bars;
  /// The hero and the train's steam. They stay after the outro, behind the result.
  Ref<GameObject> onTrain;
  Ref<CoveringFire> coveringFire;

  // Compares the mission's state with the one seen last time and acts on a change alone, so a pack
  // is set loose once per cutscene and not once per frame.
  void Animate() override {
    const IntroOutroEnum now = mission->introOutroEnum;
    const IntroOutroEnum before = std::exchange(playing_, now);
    if (now == before) return;

    bars->SetActive(now != IntroOutroEnum::NOPE);
    // Leaving the outro takes away the bars and nothing else. Hero, steam and the outro's pack
    // stay as they are.
    if (before == IntroOutroEnum::OUTRO) return;
    onTrain->SetActive(now != IntroOutroEnum::NOPE);
    // Every change that gets this far drops the earlier pack. When the intro gives way to the
    // fight, no new one follows, so its runners do not linger among the real enemies.
    engine::Destroy(pack_);
    if (now == IntroOutroEnum::INTRO) {
      pack_ = Unleash(direction.introChase);
    } else if (now == IntroOutroEnum::OUTRO) {
      pack_ = Unleash(direction.outroChase);
      coveringFire->Open();
    }
  }

 private:
  // Starts as NOPE, so a mission that is already in its intro at the first call still counts as a
  // change.
  IntroOutroEnum playing_ = IntroOutroEnum::NOPE;
  Ref<GameObject> pack_;
};

// Hangs the train from a pivot at the intro's stopping place. If the script sets `travel`, the
// pivot comes back without an animator; otherwise it gets a run-in clip built from the script's
// start, end and stopping time.
Ref<GameObject> AddPivot(Ref<GameObject> train, const CutsceneScript::Arrival& intro) {
  const auto pivot = GameObject::Create("Train pivot", {}, intro.to);
  train->SetParent(pivot);
  if (intro.travel) return pivot;

  constexpr int kKeys = 12;
  engine::ObjectClip runIn{.name = "Intro"};
  // Runs to kKeys inclusive, which makes 13 keys, so that the clip begins exactly at `from` and
  // ends exactly at `to`.
  for (int key = 0; key <= kKeys; ++key) {
    const float share = float(key) / kKeys;
    // The factor share * (2 - share) brakes the train evenly: after half the time it has covered
    // 0.5 * 1.5 = 0.75 of the way, and its speed falls towards zero at the last key, which lies at
    // soundStops.
    runIn.keys.push_back(
        {share * intro.soundStops, glm::mix(intro.from, intro.to, share * (2 - share))});
  }
  // Both keys hold the same place, so this clip keeps the pivot at the stopping place.
  const engine::ObjectClip standing{.name = "Empty", .keys = {{0, intro.to}, {0.1f, intro.to}}};
  pivot->Add<engine::Animator>(engine::ObjectRig({standing, runIn}))->Drive(pivot);
  return pivot;
}

Ref<CoveringFire> AddHero(Ref<GameObject> parent, const engine::Model& train) {
  const auto hero = parent->AddChild("Hero");
  hero->SetLocalPose(train.PointNamed("Hero").pose);
  const auto model = engine::AddModel(hero, "cast/hero", "Idle");
  model->rim = 0.6f;

  const auto fire = hero->Add<CoveringFire>();
  fire->hero = model->animator;
  fire->report = AddSound(hero, "shot_smg", {.gain = 0.3f});
  fire->flash = effects::MuzzleFlash();
  // The flash keeps its own local pose, which now counts from the muzzle, so it follows the gun
  // through the hero's animations.
  fire->flash->SetParent(engine::AddPoint(model, "Muzzle"), GameObject::Keep::LocalPose);
  return fire;
}

Ref<GameObject> AddBars(kit::Object canvas) {
  const kit::Object bars = kit::Group(canvas, "Letterbox");
  for (const float side : {-1.f, 1.f}) {
    // A bar is centred on the canvas edge and is twice kBarHeight high, so 76 of its 152 units
    // show and the rest lies outside.
    kit::Stretched(bars, {.at = {0, side * kit::kHalfHeight},
                          .size = {2 * kit::HalfWidth(), 2 * kBarHeight},
                          .color = engine::kBlack});
  }
  bars->SetActive(false);
  return bars;
}

// The text is centred in the visible half of the lower bar, 38 units above the canvas edge. Its
// box is 66 high, which leaves 5 units free above and below. It starts hidden.
kit::Label AddSubtitle(kit::Object canvas, Vec2 offset, engine::Color color) {
  const kit::Label label =
      kit::Paragraph(canvas, {.at = Vec2(0, kBarHeight / 2 - kit::kHalfHeight) + offset,
                              .box = {2 * kit::HalfWidth() - 80, kBarHeight - 10},
                              .size = 26,
                              .align = kit::Align::Centre,
                              .color = color});
  label->Owner()->SetActive(false);
  return label;
}

void AddLines(Cutscene& script, kit::Object canvas, const Direction& direction) {
  script.TextPlaceHolderShadow = AddSubtitle(canvas, {2, -2}, engine::kBlack);
  script.TextPlaceHolder = AddSubtitle(canvas, {0, 0}, kit::kCream);

  // Maps count from 1 and the table from 0, so map 7 reads entry 6.
  const SpokenLines& lines = kSpokenLines.at(direction.map - 1);
  // Builds the sound name from cutscene and map, such as voice_intro_7, and puts the sounds on the
  // script's own object.
  const auto voices = [&](const char* cutscene) {
    return AddSounds(script.Owner(), fmt::format("voice_{}_{}", cutscene, direction.map),
                     int(lines.intro.size()));
  };
  script.StartMissionText.assign(lines.intro.begin(), lines.intro.end());
  script.EndMissionText.assign(lines.outro.begin(), lines.outro.end());
  script.StartMissionSounds = voices("intro");
  script.EndMissionSounds = voices("outro");
  script.StartSoundDelay = direction.introLineAt;
  script.EndSoundDelay = direction.outroLineAt;
}

}  // namespace

void StageCutscenes(const Stage& stage, Ref<Cutscene> script, const Direction& direction) {
  stage.mission->IntroOutro = script->Owner();
  script->Train = AddPivot(stage.train, script->Script().intro);
  script->TrainSound = AddSound(script->Owner(), "train", {.gain = 0.7f, .loop = true});

  const auto hand = script->Owner()->Add<StageHand>();
  hand->mission = stage.mission;
  hand->direction = direction;
  hand->onTrain = stage.train->AddChild("In cutscenes");
  // Hidden before steam and hero are added, so that what hangs here rests until StageHand shows it
  // for a cutscene.
  hand->onTrain->SetActive(false);
  RaiseSteam(stage.train, hand->onTrain, script->TrainSound);
  // The hero's place comes from the point named "Hero" in the train's model, so the train must
  // carry a ModelRenderer whose model has that point.
  hand->coveringFire = AddHero(hand->onTrain, *stage.train->Get<engine::ModelRenderer>()->model);
  script->Hero = hand->coveringFire->hero;
  script->delayHero = direction.heroActsAt;

  const kit::Object canvas = kit::Canvas("Cutscene titles", kit::depth::kUnderHud);
  hand->bars = AddBars(canvas);
  AddLines(*script, canvas, direction);
  AddSpareCamera(stage.mission);
}

// The table pairs effect factories with poses in the train's space. All of them lie between z = 24
// and 27.5, which is between the cab at 23 and the engine's nose at 31.
Ref<GameObject> EngineSmoke(const Stage& stage) {
  struct Leak {
    effects::Effect (*effect)();
    Vec3 at, euler;
    float scale;
  };
  static const Leak kLeaks[] = {{effects::Smoke, {0.7f, 3, 26.5f}, {0, 0, -25}, 1.7f},
                                {effects::Smoke, {-0.8f, 2.6f, 24}, {0, 0, 30}, 1.3f},
                                {effects::Steam, {1.1f, 2.4f, 27.5f}, {-25, 80, 0}, 1.5f},
                                {effects::Steam, {-1.1f, 2.4f, 26}, {-25, -80, 0}, 1.5f},
                                {effects::FuseSparks, {1.45f, 1.5f, 24.5f}, {0, 0, 0}, 2},
                                {effects::FuseSparks, {-1.45f, 1.5f, 27}, {0, 0, 0}, 2}};
  const auto smoke = stage.train->AddChild("Engine smoke");
  // Hidden before the sound is added, so that its playOnEnable waits until the smoke is shown.
  smoke->SetActive(false);
  for (const Leak& leak : kLeaks) {
    const auto plume = leak.effect();
    plume->SetParent(smoke);
    plume->SetLocalPose({leak.at, engine::Euler(leak.euler), Vec3(leak.scale)});
  }
  AddSound(smoke, "steam", {.pitch = 0.7f, .playOnEnable = true});
  return smoke;
}

}  // namespace game::scenes
