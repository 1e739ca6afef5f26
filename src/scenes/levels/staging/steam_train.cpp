/*
 * Works out the train's speed from how far its z moves between frames, and lets wheels, sounds and
 * steam follow it. Wheel speed and the pitch of the running sound are set continuously, while
 * whistle, brake and steam react when the speed crosses a threshold. RaiseSteam places the effects
 * at named points of the train's model, creates the sounds and hands both to the component.
 * Nothing here moves the train, so the effects suit whatever does.
 */
#include "scenes/levels/staging/steam_train.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/model_renderer.h"
#include "scenes/sounds.h"
#include "scenes/templates/effects/parts.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Ref;
using engine::Vec3;

// In metres a second.
constexpr float kSpeedOfRollState = 6;
constexpr float kBrakesBiteAt = 10;
constexpr float kCocksCloseAt = 7;
constexpr float kFullSpeed = 30;

class SteamTrain : public engine::Component {
 public:
  Ref<engine::Animator> wheels;
  Ref<ParticleSystem> exhaust, cylinderCocks;
  Ref<engine::AudioSource> running, whistle, brake, hiss;

  // Takes the present position as the starting point, so movement made while hidden is not read as
  // speed. A speed of zero means that a train already rolling counts as setting off, and whistles.
  void OnEnable() override {
    lastZ_ = Owner()->Position().z;
    speed_ = 0;
    wheels->Play("Roll");
    wheels->speed = 0;
  }

  void OnDisable() override {
    if (wheels) wheels->Play("Idle");
  }

  void Animate() override {
    // Without elapsed time there is nothing to divide by. lastZ_ is left alone, so any movement is
    // counted in the next frame that has time.
    if (engine::time::Delta() <= 0) return;
    const float z = Owner()->Position().z;
    const float speed = (z - std::exchange(lastZ_, z)) / engine::time::Delta();
    // It was put somewhere, and did not roll there.
    if (speed < 0 || speed > 2 * kFullSpeed) return;

    // The "Roll" animation fits 6 metres a second, so at 12 it plays at double speed.
    wheels->speed = speed / kSpeedOfRollState;
    // At 15 metres a second the pitch is halfway, 0.95. Beyond kFullSpeed it stays at 1.3.
    running->pitch = glm::mix(0.6f, 1.3f, engine::Clamp01(speed / kFullSpeed));
    Answer(std::exchange(speed_, speed), speed);
  }

 private:
  // Compares two successive speeds, so each threshold fires once per crossing. Going from 0 to 3
  // whistles, starts the exhaust and blows off; passing 7 on the way up shuts the cocks. Slowing
  // from 10.2 to 9.9 sounds the brake, and from 7.1 to 6.8 blows off again. A start straight to 8
  // skips the first blow-off.
  void Answer(float before, float now) {
    if (before == 0 && now > 0) {
      whistle->Play();
      exhaust->Play();
      if (now < kCocksCloseAt) BlowOff();
    }
    if (before < kCocksCloseAt && now >= kCocksCloseAt) cylinderCocks->Stop();
    if (before > kBrakesBiteAt && now <= kBrakesBiteAt) brake->Play();
    if (before > kCocksCloseAt && now <= kCocksCloseAt) BlowOff();
    if (before > 0 && now == 0) exhaust->Stop();
  }

  void BlowOff() {
    cylinderCocks->Play();
    hiss->Play();
  }

  float lastZ_ = 0;
  float speed_ = 0;
};

engine::Emitter Exhaust(float rate) {
  return {.sprites = effects::AnyOf("smoke"),
          .rate = rate,
          .life = {1.4f, 2.2f},
          .spread = 10,
          .speed = {3.5f, 5.5f},
          .acceleration = {0.3f, 0.6f, 0},
          .drag = 1.8f,
          .size = {0.7f, 1},
          .growth = 3.6f,
          .spin = 40,
          .color = engine::Rgb(0xb4b0aa, 0.75f),
          .endColor = engine::Rgb(0xe8e6e2, 0.4f),
          .fadeOut = 0.7f};
}

}  // namespace

void RaiseSteam(Ref<GameObject> train, Ref<GameObject> rigging, Ref<engine::AudioSource> running) {
  const auto renderer = train->Get<engine::ModelRenderer>();
  // The pose is set after the parent, so it counts from the new parent and replaces whatever pose
  // the effect had.
  const auto mount = [&](effects::Effect effect, Ref<GameObject> parent, const char* point) {
    effect->SetParent(parent);
    effect->SetLocalPose(renderer->model->PointNamed(point).pose);
    return effect->Get<ParticleSystem>();
  };

  const auto steam = rigging->Add<SteamTrain>();
  steam->wheels = renderer->animator;
  steam->running = running;
  steam->whistle = AddSound(rigging, "train_whistle");
  steam->brake = AddSound(rigging, "train_brake", {.gain = 0.7f});
  steam->hiss = AddSound(rigging, "steam");

  mount(effects::LampGlow(engine::Rgb(0xffe2a8), 3), rigging, "Headlamp");
  mount(effects::Lasting("Idling", {Exhaust(4)})->Owner(), rigging, "Chimney");
  steam->exhaust = mount(effects::Lasting("Exhaust", {Exhaust(20)})->Owner(), rigging, "Chimney");
  // The exhaust waits for Answer to start it when the train sets off; the thinner idling smoke, at
  // a rate of 4 against 20, is not steered by the speed.
  steam->exhaust->playOnEnable = false;

  // One parent system for both sides, so that SteamTrain has a single handle to play and stop.
  steam->cylinderCocks = rigging->AddChild("Cylinder cocks")->Add<ParticleSystem>();
  steam->cylinderCocks->playOnEnable = false;
  for (const char* side : {"SteamLeft", "SteamRight"}) {
    mount(effects::Steam(), steam->cylinderCocks->Owner(), side)->playOnEnable = false;
  }
}

}  // namespace game::scenes
