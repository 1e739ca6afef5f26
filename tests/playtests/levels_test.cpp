/*
 * Checks the maps one by one: their cutscenes, the sight lines to their spawn points and whole
 * missions won by a bot. Visit holds a battle with its cutscenes and steps it by frames, while
 * AnyMap starts a plain battle for the sight lines or lets a Playthrough run a mission script and
 * return its result. Map numbers count from 1 in the suites, but from 0 in MissionScenes and in
 * the Scene preferences. A cutscene plays or not depending on what earlier visits left in the
 * preferences, so the order of visits matters.
 */
#include <fmt/format.h>
#include <glm/gtx/intersect.hpp>
#include <gmock/gmock.h>

#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/model_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/mission_data.h"
#include "mission/cutscenes/cutscene.h"
#include "platform/preferences.h"
#include "tests/support/battle.h"
#include "tests/support/playthrough.h"

namespace {

using namespace game;
using engine::Camera;
using engine::Ref;
using engine::Vec3;
using support::RunFrames;

constexpr int kMaps = int(MissionData::MissionScenes.size());
/// The last has neither cutscenes nor bosses.
constexpr int kStoryMaps = kMaps - 1;
constexpr int kRifle = 8;

std::string SceneOf(int map) { return std::string(MissionData::MissionScenes[map - 1]); }

// Tells the cameras that draw the world by their clearing to the sky, and leaves out those that
// clear otherwise.
std::vector<const Camera*> CamerasOnTheWorld() {
  std::vector<const Camera*> cameras;
  for (const Camera* camera : Camera::InOrder()) {
    if (camera->clear == Camera::Clear::Sky) cameras.push_back(camera);
  }
  return cameras;
}

/// A visit to a map with its cutscenes left in.
struct Visit : support::Battle {
  explicit Visit(int map)
      : Battle({.scene = SceneOf(map), .armour = 9999, .waves = true, .cutscenes = true}) {}

  const Cutscene& Script() const { return *mission->IntroOutro->Get<Cutscene>(); }
  IntroOutroEnum Playing() const { return mission->introOutroEnum; }

  /// Returns whether a subtitle was shown. Every frame must be seen through exactly one camera.
  bool Watch(float seconds) const {
    bool wasSubtitled = false;
    // A time of 0 runs no frame at all, which the skipping test uses to skip before the intro has
    // moved.
    for (float time = 0; time < seconds; time += support::kFrameTime) {
      RunFrames();
      wasSubtitled |= Script().TextPlaceHolder->IsLive();
      if (CamerasOnTheWorld().size() == 1) continue;
      // Stops at the first such frame, so that a lasting gap or overlap is reported once and not
      // for each frame that is left.
      ADD_FAILURE() << CamerasOnTheWorld().size() << " cameras after " << time << " s";
      break;
    }
    return wasSubtitled;
  }

  // Holds for an intro that ran out as well as for one that was skipped, so both tests share it.
  void ExpectTheFight() const {
    EXPECT_EQ(Playing(), IntroOutroEnum::NOPE);
    EXPECT_THAT(CamerasOnTheWorld(), testing::ElementsAre(player->PlayerCamera.Get()));
    EXPECT_FALSE(Script().Hero->IsLive());
    // The train must stand level with the player along z and 0.85 below, to a hundredth, even if
    // the intro was cut off while it was still moving.
    const Vec3 apart = Script().Train->FindChild("Train")->Position() - player->Owner()->Position();
    EXPECT_NEAR(apart.z, 0, 0.01f);
    EXPECT_NEAR(apart.y, -0.85f, 0.01f);
    // Waits for the first zombie of the waves. Without one, the loop below would pass over an
    // empty list and prove nothing.
    EXPECT_TRUE(support::RunUntil([&] { return mission->wavemanager->EnemyOnMap() > 0; }, 20));
    for (const auto& zombie : engine::FindAll<EnemyController>()) EXPECT_FALSE(zombie->IntroScene);
  }
};

class StoryMap : public testing::TestWithParam<int> {};

TEST_P(StoryMap, PlaysItsIntroOnceAndItsOutroAtTheFirstWin) {
  {
    const Visit first(GetParam());
    ASSERT_EQ(first.Playing(), IntroOutroEnum::INTRO);
    // The extra 0.1 s carries the watch past the intro's last frame.
    EXPECT_TRUE(first.Watch(first.Script().Script().intro.length + 0.1f));
    first.ExpectTheFight();
  }
  // The second visit wins and gets the outro, the third wins and gets none. Neither shows the
  // intro, which the first visit has used up.
  for (const IntroOutroEnum due : {IntroOutroEnum::OUTRO, IntroOutroEnum::NOPE}) {
    Visit again(GetParam());
    EXPECT_EQ(again.Playing(), IntroOutroEnum::NOPE);
    again.Win();
    again.Watch(2.2f);
    ASSERT_EQ(again.Playing(), due);
    if (due == IntroOutroEnum::NOPE) break;
    EXPECT_TRUE(again.Watch(13));
    EXPECT_GT(again.Script().Train->Position().z, 40);
    again.AwaitResult();
  }
}

TEST_P(StoryMap, SkippingItsIntroAtAnyMomentLeavesTheFightRunning) {
  // Skips before the first frame, halfway, and just before the intro would end by itself.
  for (const float share : {0.f, 0.5f, 0.98f}) {
    SCOPED_TRACE(share);
    // The key named after the scene remembers that the intro was seen. Left in place, it would
    // keep the intro from playing in the second round.
    platform::Preferences::DeleteKey(SceneOf(GetParam()));
    const Visit visit(GetParam());
    const float length = visit.Script().Script().intro.length;
    visit.Watch(share * length);
    ASSERT_EQ(visit.Playing(), IntroOutroEnum::INTRO);
    support::Tap(Camera::Main()->WorldToScreen(visit.mission->SkipIntroOutroButton->Position()));
    support::RunSeconds(0.4f);
    visit.ExpectTheFight();
    // Nothing that the intro had still to do may come later.
    visit.Watch((1 - share) * length);
    visit.ExpectTheFight();
  }
}

// Range leaves out its end, so the + 1 is what brings in the last story map.
INSTANTIATE_TEST_SUITE_P(, StoryMap, testing::Range(1, kStoryMaps + 1));

// Tests the line from eye to point against the triangles that are drawn, and so finds scenery that
// blocks the view without having a collider.
bool SceneryHides(Vec3 eye, Vec3 point) {
  const auto scenery = engine::Find<engine::Lighting>()->Owner();
  for (const engine::Mesh& mesh : scenery->Get<engine::ModelRenderer>()->model->meshes) {
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      engine::Vec2 within;
      float share = 0;
      // The direction is not normalised, so share is a fraction of the way: 0.5 is halfway, and
      // from 1 on the triangle is at the point or behind it. Only the eye is moved into the
      // scenery's space, which supposes that the scenery is neither turned nor scaled.
      if (glm::intersectRayTriangle(eye - scenery->Position(), point - eye, corner(i),
                                    corner(i + 1), corner(i + 2), within, share) &&
          share > 0 && share < 1)
        return true;
    }
  }
  return false;
}

class AnyMap : public testing::TestWithParam<int> {
 protected:
  /// The bot plays from the loading screen on, through both cutscenes.
  std::string ResultOf(const std::string& mission) {
    support::Playthrough game;
    game.Do("pref TutorialDone 1\npref GrenadeHint 1\nmenu");
    for (int map = 1; map <= kMaps; ++map) {
      // Gives the wanted map 0 and the others 1, which steers the mission to the wanted one. The
      // scene name is checked after the fight to confirm it.
      game.Do(fmt::format("pref Scene{} {}", map - 1, int(map != GetParam())));
    }
    GunData::GunBuy(kRifle);
    GunData::SetPrimaryWeapon(kRifle);
    GunData::SetGunAmmo(kRifle, 20 * GunData::GetGunCS(kRifle));
    const auto answer = game.Do(fmt::format("mission {}\nfight 240", mission));
    EXPECT_EQ(engine::SceneName(), SceneOf(GetParam()));
    return answer["result"];
  }
};

TEST_P(AnyMap, HasEverySpawnPointInPlainSightAndWithinShot) {
  const support::Battle battle({.scene = SceneOf(GetParam())});
  const auto waves = battle.mission->wavemanager;
  const auto view = battle.player->PlayerCamera;
  const Vec3 eye = view->Owner()->Position();
  for (size_t point = 0; point < waves->Spawners.size(); ++point) {
    SCOPED_TRACE(point);
    const auto zombie = waves->Spawn(waves->Enemys[size_t(EnemysNormalType::EnemyT2)]);
    zombie->AI = EnemyAI::Throw;
    support::RunSeconds(1.5f);

    const Vec3 chest = zombie->BodyShotPlaceHolder->Position();
    // Accepts distances from 24.3 to 35.7.
    EXPECT_NEAR(glm::distance(eye, chest), 30, 5.7f);
    // Keeps the zombie between 0.15 and 0.85 of the screen's width, away from both edges.
    EXPECT_NEAR(view->WorldToViewport(chest).x, 0.5f, 0.35f);
    EXPECT_FALSE(SceneryHides(eye, chest));
    // The mesh test above covers sight, and this ray covers shots, which colliders stop. Its reach
    // of 100 goes well past the farthest accepted zombie.
    const auto hit = engine::Raycast({eye, glm::normalize(chest - eye)}, 100);
    EXPECT_TRUE(hit && hit->object->GetInParents<EnemyController>() == zombie);
    // Taken away so that it cannot stand in the line to the next spawn point.
    engine::Destroy(zombie->Owner());
  }
}

TEST_P(AnyMap, IsWonByTheBot) { EXPECT_EQ(ResultOf("4 kill easy"), "won"); }

INSTANTIATE_TEST_SUITE_P(, AnyMap, testing::Range(1, kMaps + 1));

// Borrows ResultOf, but is a suite of its own because it runs on fewer maps than AnyMap.
class BossMap : public AnyMap {};

TEST_P(BossMap, HoldsABossFightThatTheBotWins) {
  // Alternates between two missions: map 1 plays mission 2, map 2 plays mission 1, map 3 mission 2
  // again.
  EXPECT_EQ(ResultOf(fmt::format("{} boss hard", 1 + GetParam() % 2)), "won");
}

INSTANTIATE_TEST_SUITE_P(, BossMap, testing::Range(1, kStoryMaps + 1));

}  // namespace
