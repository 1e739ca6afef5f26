/*
 * Turns lists of shots into hidden films and keeps a view on screen when no film has one. Film
 * makes one child per shot, with an eye that holds the camera and an aim that the camera looks at.
 * Both are marks, fixed in the world or following the train's position. The children and their cut
 * times go to a SceneObjectController, and the first child alone starts active. The spare camera
 * works by itself: it copies whatever view is shown, so that it can take over from there.
 */
#include "scenes/levels/staging/shots.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "mission/camera/camera_direction.h"
#include "mission/camera/hand_shake_v2.h"
#include "mission/cutscenes/sequencers.h"
#include "mission/game_controller.h"
#include "mission/player/player_controller.h"

namespace game::scenes {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;

constexpr float kNearPlane = 0.3f;
constexpr float kWeatherAhead = 9;

/// Keeps its object where another is, without hanging from it.
class Carried : public engine::Component {
 public:
  explicit Carried(Ref<GameObject> carrier) : carrier_(carrier) {}

  // Catches up at once when a shot is cut to, so that its first frame is not taken from where the
  // train was earlier.
  void OnEnable() override { Animate(); }
  void Animate() override { Owner()->SetPosition(carrier_->Position()); }

 private:
  Ref<GameObject> carrier_;
};

class SpareCamera : public engine::Component {
 public:
  Ref<GameController> mission;
  Ref<Camera> spare;

  // The last other camera that clears to the sky counts as the shown one. While there is one, the
  // spare is off but still copies its pose and field of view, so it holds the last view when that
  // camera goes.
  void Animate() override {
    const Camera* shown = nullptr;
    for (const Camera* camera : Camera::InOrder()) {
      if (camera != spare.Get() && camera->clear == Camera::Clear::Sky) shown = camera;
    }
    spare->SetEnabled(!shown);
    // With no camera left during the intro, the player's own view is copied. In any other state
    // `shown` stays null, and the spare keeps the pose it has.
    if (!shown && mission->introOutroEnum == IntroOutroEnum::INTRO) {
      shown = mission->playercontroller->PlayerCamera.Get();
    }
    if (!shown) return;
    Owner()->SetLocalPose(shown->Owner()->WorldPose());
    spare->fieldOfView = shown->fieldOfView;
  }
};

// Two objects are needed: the base follows the train or stays put, while the point below it can be
// moved by dolly and sway in local space without a clash.
Ref<GameObject> AddMark(const Stage& stage, Ref<GameObject> shot, const Mark& mark) {
  const auto base = shot->AddChild("Mark");
  if (mark.isOnTrain) base->Add<Carried>(stage.train);
  return base->AddChild("Point", mark.at);
}

void AddSway(Ref<GameObject> aim, float metres) {
  const auto sway = aim->Add<HandShakev2>();
  sway->mincykltime = 2.5f;
  sway->maxcykltime = 3.5f;
  sway->MnoznikPos = metres;
}

// Places the weather kWeatherAhead metres in front of the middle of the dolly. From z = 0, with a
// dolly of 2 and a view along +z, that is z = 0 + 1 + 9 = 10. The view is flattened first, so
// `from` and `lookAt` must differ in x or z, or there is no direction to normalise.
void AddWeather(Ref<GameObject> eye, const Shot& shot, float groundHeight) {
  Vec3 ahead = shot.lookAt.at - shot.from.at;
  ahead.y = 0;
  const auto weather = shot.weather();
  // Hung beside the eye and not under it, so it travels with the train if the mark does, but
  // neither turns nor dollies with the camera.
  weather->SetParent(eye->Parent());
  const Vec3 middle = shot.from.at + shot.dolly / 2.f + glm::normalize(ahead) * kWeatherAhead;
  weather->SetLocalPosition({middle.x, shot.from.isOnTrain ? 0 : groundHeight, middle.z});
}

Ref<GameObject> AddShot(const Stage& stage, Ref<GameObject> film, const Shot& shot) {
  const auto object = film->AddChild("Shot");
  const auto aim = AddMark(stage, object, shot.lookAt);
  if (shot.sway > 0 && !shot.lookAt.isOnTrain) AddSway(aim, shot.sway);

  const auto eye = AddMark(stage, object, shot.from);
  const auto camera = eye->Add<Camera>();
  camera->fieldOfView = shot.fieldOfView;
  camera->nearPlane = kNearPlane;
  eye->Add<CameraLooksAtTarget>()->target = aim;
  engine::tween::MoveLocalTo(eye, shot.from.at + shot.dolly,
                             {.time = shot.seconds, .ease = engine::Ease::OutSine});
  if (shot.weather) AddWeather(eye, shot, stage.scenery->Position().y);
  return object;
}

}  // namespace

Ref<GameObject> Film(const Stage& stage, const std::vector<Shot>& shots) {
  const auto film = GameObject::Create("Film");
  film->SetActive(false);
  // This must stay a reference: the cuts are written straight into the controller's own list.
  auto& cuts = film->Add<SceneObjectController>()->SceneObjectWithTime;
  for (const Shot& shot : shots) {
    const auto object = AddShot(stage, film, shot);
    // The list is empty for the first shot alone, so that one opens the film and the others wait
    // for their cut.
    object->SetActive(cuts.empty());
    cuts.push_back({object, shot.at});
  }
  return film;
}

void AddSpareCamera(Ref<GameController> mission) {
  const auto watch = GameObject::Create("Spare camera")->Add<SpareCamera>();
  watch->mission = mission;
  watch->spare = watch->Owner()->Add<Camera>();
  watch->spare->SetEnabled(false);
}

}  // namespace game::scenes
