/*
 * Checks that the option controls take effect while they are being used. The sound and music
 * switches change the volume of sources on one shared object, and the sensitivity knob is dragged
 * by fingers given straight to engine input. Both tests rely on the settings they find at the
 * start.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "menus/options/audio_controller.h"
#include "menus/options/option_buttons.h"
#include "scenes/sounds.h"
#include "tests/support/frames.h"

namespace game {
namespace {

using engine::GameObject;
using support::RunFrames;

TEST(Options, EachSwitchSilencesItsOwnSourcesAtOnce) {
  const auto desk = GameObject::Create("desk");
  const auto listed = desk->Add<engine::AudioSource>();
  desk->Add<AudioController>()->Sounds = {listed};
  const auto sound = scenes::AddSound(desk, "click");
  const auto music = scenes::AddMusic(desk, "music_menu");
  const auto volumes = [&] {
    return std::array{listed->Volume(), sound->Volume(), music->Volume()};
  };
  RunFrames();
  EXPECT_EQ(volumes(), (std::array{1.f, 0.5f, 1.f}));

  desk->Add<SoundButton>()->Clicked();
  // Read with no frame in between, so the click itself has to reach both the listed and the added
  // sound.
  EXPECT_EQ(volumes(), (std::array{0.f, 0.f, 1.f}));
  desk->Add<MusicButton>()->Clicked();
  EXPECT_EQ(volumes(), (std::array{0.f, 0.f, 0.f}));
  // Music is silenced, not stopped.
  EXPECT_TRUE(music->IsPlaying());
}

TEST(Options, TheKnobStoresItsStepAsItIsDraggedAndSnapsToIt) {
  GameObject::Create("camera")->Add<engine::Camera>()->orthographic = true;
  const auto knob = GameObject::Create("knob", {}, {0, 0, 10});
  knob->Add<engine::BoxCollider>(engine::Vec3(70, 70, 0));
  const auto label = knob->Add<SensitivityButton>()->SensitivityText = knob->Add<engine::Text>();
  RunFrames();
  EXPECT_EQ(knob->LocalPosition().x, 30);

  // 670 is 30 pixels right of the middle of the screen, on the knob.
  engine::input::FingerDown(0, {670, 360});
  engine::input::FingerMove(0, {695, 360});
  RunFrames(2);
  // The finger is still down, so the step is stored before the release. The label shows the step
  // plus one.
  EXPECT_EQ(Global::Sensitivity(), 5);
  EXPECT_EQ(label->text, "6");
  engine::input::FingerUp(0, {695, 360});
  RunFrames();
  EXPECT_EQ(knob->LocalPosition().x, 50);
}

}  // namespace
}  // namespace game
