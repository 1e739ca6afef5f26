/*
 * Runs train cutscenes and small prop effects and samples them just before and after the moments
 * at which something should change. Stage builds a map with the fields common to the maps used
 * here, and a test adds those that its own map needs before it calls Intro, Outro or Skip. Watch
 * turns a sequence of shown objects into a string, one character for each second.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/render/model_renderer.h"
#include "engine/widgets/text.h"
#include "mission/cutscenes/maps.h"
#include "mission/cutscenes/sequencers.h"
#include "mission/props/prop_effects.h"
#include "tests/support/frames.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using support::RunSeconds;

// Starting inactive lets a test see whether the cutscene switched the object on.
Ref<GameObject> Hidden() {
  const auto object = GameObject::Create("prop");
  object->SetActive(false);
  return object;
}

template <class Map>
Ref<Map> Stage() {
  const auto sound = [](const char* clip) {
    return GameObject::Create("sound")->Add<engine::AudioSource>(clip);
  };
  const auto map = GameObject::Create("cutscene")->Add<Map>();
  map->Train = GameObject::Create("train");
  map->TrainSound = sound("sound/train");
  // A looping sound does not end by itself, so silence later means that the cutscene stopped it.
  map->TrainSound->loop = true;
  map->cameraIntro = Hidden();
  map->TextPlaceHolder = Hidden()->Add<engine::Text>();
  map->TextPlaceHolderShadow = Hidden()->Add<engine::Text>();
  // Only the middle entry has a sound. The texts beside the empty entries must never appear.
  map->StartMissionSounds = {{}, sound("sound/voice_intro_1_1"), {}};
  map->StartMissionText = {"unset", "spoken", "unset"};
  map->StartSoundDelay = 1;
  return map;
}

TEST(Cutscene, SpeaksALineThatHasASoundAndShowsItForAsLong) {
  const auto map = Stage<IntroOutroMap6>();
  map->Intro();
  // The line starts after a delay of 1 second, so this stops 0.1 seconds before its end and the
  // next wait passes it by as much.
  RunSeconds(0.9f + map->StartMissionSounds[1]->ClipLength());
  EXPECT_EQ(map->TextPlaceHolder->text, "spoken");
  EXPECT_TRUE(map->TextPlaceHolder->IsLive());
  RunSeconds(0.2f);
  EXPECT_FALSE(map->TextPlaceHolder->IsLive());
}

TEST(Cutscene, ASkippedIntroLeavesTheStageAsAWholeOneWouldAndSaysNothing) {
  const auto map = Stage<IntroOutroMap4>();
  map->smoke = Hidden();
  map->Intro();
  // Half a second is before the line is due; the two seconds after the skip would bring it out if
  // it were still pending.
  RunSeconds(0.5f);
  map->Skip();
  EXPECT_TRUE(map->smoke->IsActive());
  EXPECT_FALSE(map->TrainSound->IsPlaying() || map->cameraIntro->IsActive());
  RunSeconds(2);
  EXPECT_EQ(map->Train->Position(), engine::Vec3(0, 0.17, 9));
  EXPECT_EQ(map->TextPlaceHolder->text, "");
}

TEST(Cutscene, ASkippedOutroRunsOn) {
  const auto map = Stage<IntroOutroMap9>();
  map->cameraOutro = Hidden();
  map->BalesOnTrain = Hidden();
  // The length returned is shorter than the show: the train still sounds at 11 seconds and has
  // come to rest by 17, in spite of the skip.
  EXPECT_EQ(map->Outro(), 5);
  map->Skip();
  RunSeconds(11);
  EXPECT_TRUE(map->cameraOutro->IsActive() && map->BalesOnTrain->IsActive() &&
              map->TrainSound->IsPlaying());
  RunSeconds(6);
  EXPECT_EQ(map->Train->Position().z, 120);
  EXPECT_FALSE(map->cameraOutro->IsActive() || map->TrainSound->IsPlaying());
}

/// Which object shows half-way through each second: its number, or '-'.
std::string Watch(const std::vector<Ref<GameObject>>& objects, int seconds) {
  std::string seen;
  for (int second = 0; second < seconds; ++second) {
    // Looking half-way through a second keeps the sample away from the changes, which fall on
    // whole seconds.
    RunSeconds(0.5f);
    const auto shown =
        std::ranges::find_if(objects, [](auto object) { return object->IsActive(); });
    // One digit stands for an object, so this works for at most ten.
    seen += shown == objects.end() ? '-' : char('0' + (shown - objects.begin()));
    RunSeconds(0.5f);
  }
  return seen;
}

TEST(Sequencers, ShowTheirObjectsInTurn) {
  const std::vector objects{GameObject::Create("0"), GameObject::Create("1"),
                            GameObject::Create("2")};
  const auto switcher = GameObject::Create("switcher")->Add<SceneObjectSwitcher>();
  switcher->SceneObjects = objects;
  switcher->Time = {1, 1, 1};
  // The times are equal, yet the stays grow: one second for object 0, two for 1, three for 2, and
  // then 0 again.
  EXPECT_EQ(Watch(objects, 9), "011222000");

  // Here the times are moments counted from the start: 0 shows from second 1, 1 from 3 and 2 from
  // 4. The dash requires object 0, still visible from before, to be hidden first.
  GameObject::Create("controller")->Add<SceneObjectController>()->SceneObjectWithTime = {
      {objects[0], 1}, {objects[1], 3}, {objects[2], 4}};
  EXPECT_EQ(Watch(objects, 6), "-00122");
}

TEST(PropEffects, KeepTheirTimes) {
  const auto late = GameObject::Create("late");
  late->Add<TurnON>()->Time = 2;
  const auto brief = GameObject::Create("brief");
  brief->Add<DestroyAfterTime>()->time = 2;
  const auto mover = GameObject::Create("mover")->Add<MoveObjectToPosition>();
  mover->ObjectToMove = mover->Owner();
  mover->StartPosition = GameObject::Create("start");
  mover->EndPosition = GameObject::Create("end", {}, {9, 0, 0});
  mover->IsLoop = true;
  const auto burning = GameObject::Create("burning")->Add<engine::ModelRenderer>();
  burning->Owner()->Add<DissolveOnSceneLoad>();

  RunSeconds(1);
  EXPECT_TRUE(brief && !late->IsActive());
  RunSeconds(16);
  // A reference to a destroyed object tests as false, which is how the removal is seen.
  EXPECT_TRUE(!brief && late->IsActive());
  // After 17 seconds the mover is between its ends at 0 and 9, so it did not stop on arrival.
  EXPECT_NEAR(mover->Owner()->Position().x, 4, 0.3);
  EXPECT_NEAR(burning->material.dissolvePower, -0.5, 0.01);
}

}  // namespace
}  // namespace game
