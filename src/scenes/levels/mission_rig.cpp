/*
 * Builds a mission scene from a Level in a fixed order: controller and sounds, scenery, train,
 * HUD, player, controls, tutorial, enemies, and last the level's own callbacks. Later steps use
 * what earlier ones made, such as the HUD's camera for the controls and the player for the
 * mercenary's spot. Scenery, train and enemy places all start from the level's ground height, so
 * that one number moves them together.
 */
#include "scenes/levels/mission_rig.h"

#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "mission/game_controller.h"
#include "mission/player/player_controller.h"
#include "scenes/hud/combat_controls.h"
#include "scenes/hud/hud.h"
#include "scenes/sounds.h"
#include "scenes/templates/enemy_rig.h"
#include "scenes/templates/player_rig.h"
#include "scenes/tutorial/pages.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

constexpr float kRailTop = 0.17f;
/// The sleepers, which are what feet and shots meet between the rails.
constexpr Vec3 kTrackBed{2.6f, 0.06f, 600};
constexpr Vec2 kBossSpot{0, -17};
/// Beside the track, where the player sees the mercenary at the left of the view and clear of the
/// lanes.
constexpr Vec2 kMercenarySpot{1.85f, -6.1f};

Ref<GameObject> AddLandscape(const Level& level) {
  const auto scenery = GameObject::Create("Scenery", {}, {0, level.groundHeight, 0});
  scenery->Add<engine::Lighting>(level.lighting);
  const auto renderer = engine::AddModel(scenery, level.scenery);
  renderer->isStill = true;

  const auto ground = scenery->AddChild("Ground");
  ground->tag = "Ground";
  // The same height field that AddEnemies reads, so the places it works out lie on this collider.
  ground->Add<engine::GroundCollider>(renderer->model->ground);

  const auto railroad = scenery->AddChild("Railroad");
  railroad->tag = "Railroad";
  // The box is centred on its offset, so raising it by half its height of 0.06 puts its underside
  // on the ground and its top at 0.06.
  railroad->Add<engine::BoxCollider>(kTrackBed, Vec3(0, kTrackBed.y / 2, 0));

  AddSound(scenery, level.ambience, {.loop = true, .playOnEnable = true});
  return scenery;
}

void AddEnemies(Ref<GameController> mission, const Level& level) {
  const auto& ground = engine::LoadModel(level.scenery)->ground;
  // A Vec2 here holds x and z, so `place.y` is the z. Where the height field gives 0.2 and the
  // level's ground is at -1, the spot ends up at y = -0.8.
  const auto onGround = [&](Vec2 place) {
    return Vec3(place.x, level.groundHeight + ground.At(place.x, place.y), place.y);
  };

  WavePlan plan{.crateSpot = onGround(level.crateSpot)};
  for (const Vec2 place : level.spawnPoints) plan.spawnPoints.push_back(onGround(place));
  for (const Vec2 place : level.barrelSpots) plan.barrelSpots.push_back(onGround(place));
  AddWaves(mission, plan);
  mission->BossSpawnPlaceHolder = GameObject::Create("Boss spot", {}, onGround(kBossSpot));

  // Under the player's object, so that cutscenes hide them both.
  mission->MerceneryPlaceHolder = mission->playercontroller->Owner()->AddChild("Mercenary spot");
  // Set as a place in the scene after the parent is known. Given to AddChild as an offset, it
  // would have the player's own position added to it.
  mission->MerceneryPlaceHolder->SetPosition(onGround(kMercenarySpot));
}

void AddMissionSounds(GameController& mission) {
  const Ref<GameObject> owner = mission.Owner();
  mission.Win = AddSound(owner, "win");
  mission.Lose = AddSound(owner, "lose");
  mission.MercenaryDying = AddSound(owner, "voice_mercenary_down");
  mission.LowHpSound = AddSounds(owner, "voice_low_health", 3);
}

}  // namespace

void BuildMission(const Level& level) {
  const auto mission = GameObject::Create("Mission")->Add<GameController>();
  AddMissionSounds(*mission);

  const auto scenery = AddLandscape(level);
  const auto train = GameObject::Create("Train", {}, {0, level.groundHeight + kRailTop, 0});
  const auto model = engine::AddModel(train, "props/train", "Idle")->model;
  // The model's points are relative to the train, so its pose must be applied to get a place in
  // the scene. That brings in the ground height and the rail top as well.
  const auto onTrain = [&](const char* point) {
    return train->WorldPose().Apply(model->PointNamed(point).pose.position);
  };

  const auto hudCamera = AddHud(mission);
  AddPlayer(mission, onTrain("Player"));
  AddCombatControls(mission, hudCamera);
  AddMissionTutorial(mission);
  // Must come after AddPlayer, because it reaches the player's object through
  // `mission->playercontroller`.
  AddEnemies(mission, level);

  const Stage stage{.mission = mission, .train = train, .scenery = scenery};
  // Checked first because calling an empty std::function throws; Marsh, for one, leaves `direct`
  // empty.
  if (level.dress) level.dress(stage);
  if (level.direct) level.direct(stage);
}

}  // namespace game::scenes
