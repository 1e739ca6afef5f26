#include "scenes/templates/player_rig.h"

#include "engine/render/camera.h"
#include "foundation/layers.h"
#include "mission/camera/camera_controller.h"
#include "mission/game_controller.h"
#include "mission/input/mouse_looking.h"
#include "mission/player/player_controller.h"
#include "scenes/sounds.h"
#include "scenes/templates/guns.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Ref;

/// Above the player's feet and a step back from the sandbags, so that they frame the view.
const engine::Vec3 kEye{0, 1.15f, -0.6f};
constexpr float kRestingPitch = 4;

Ref<GameObject> AddView(Ref<GameObject> player, Ref<GameController> mission) {
  const auto view = player->AddChild("View", kEye);
  const auto look = view->Add<MouseLooking>();
  look->gameController = mission;
  look->minimumX = -60;
  look->maximumX = 60;
  look->minimumY = -22;
  look->maximumY = 45;
  return view;
}

Ref<engine::Camera> AddWorldCamera(Ref<GameObject> view) {
  // Pitching the camera, and not the view that turns, keeps the horizon level at every heading.
  const auto eye = view->AddChild("Player camera");
  eye->tag = "TargetToView";
  eye->SetLocalEuler({kRestingPitch, 0, 0});
  const auto camera = eye->Add<engine::Camera>();
  camera->fieldOfView = CameraController::kFieldOfView;
  return camera;
}

Ref<CameraController> AddGunCamera(Ref<GameObject> eye) {
  const auto camera = eye->AddChild("Gun camera")->Add<engine::Camera>();
  camera->fieldOfView = CameraController::kFieldOfView;
  camera->nearPlane = 0.03f;
  camera->farPlane = 20;
  camera->layers = engine::MaskOf(kHeldLayer);
  camera->order = 1;
  camera->clear = engine::Camera::Clear::DepthOnly;
  const auto kick = camera->Owner()->Add<CameraController>();
  kick->CameraAnimations = GunKicks();
  return kick;
}

}  // namespace

void AddPlayer(Ref<GameController> mission, engine::Vec3 position) {
  const auto body = GameObject::Create("Player", {}, position);
  body->tag = "Player";
  body->SetEuler({0, 180, 0});

  // The view is made first so that it turns first, and a shot leaves along this frame's aim.
  const auto camera = AddWorldCamera(AddView(body, mission));
  const auto player = body->Add<PlayerController>();
  player->gamecontroller = mission;
  player->PlayerCamera = camera;
  player->HurtSounds = AddSounds(body, "player_hurt", 3);
  player->Guns = GunTemplates();
  player->HandR = camera->Owner()->AddChild("Hand");
  player->HandR->SetLayer(kHeldLayer);

  mission->playercontroller = player;
  mission->cameraController = AddGunCamera(camera->Owner());
  mission->GunCamera = mission->cameraController->Owner();
}

}  // namespace game::scenes
