/*
 * Checks the animations of the cast by following single points of a model through its clips.
 * Carried moves a point with a bone, PointDuring does so for a point that the model names, and the
 * tests compare where such points are at given moments. Heights and distances are in model space,
 * where the ground is at y = 0.
 */
#include <gmock/gmock.h>

#include "engine/assets/model.h"

namespace {

using engine::Vec3;

/// Where the point `atRest` of a model has been carried by `bone`, `time` into `state`.
Vec3 Carried(const engine::Rig& rig, const std::string& bone, Vec3 atRest, const char* state,
             float time) {
  std::vector<engine::Pose> pose(rig.bones.size());
  rig.FindClip(state)->Sample(time, pose);
  rig.ToModelSpace(pose);
  const int index = rig.FindBone(bone);
  // Unapply puts the point into the bone's own frame at rest, and the sampled pose carries it out
  // again. A bone that is still at rest gives back the same point.
  return pose[index].Apply(rig.RestInModelSpace()[index].Unapply(atRest));
}

Vec3 PointDuring(const engine::Model& model, const char* name, const char* state, float time) {
  const engine::Point& point = model.PointNamed(name);
  return Carried(model.rig, point.bone, point.pose.position, state, time);
}

std::shared_ptr<const engine::Model> Zombie(int type) {
  return engine::LoadModel(fmt::format("cast/zombie_t{}", type));
}

TEST(Cast, AZombiesFootStaysPlantedAtTheSpeedOfItsRun) {
  constexpr int kHeavy = 4;
  for (int type : {1, 2, 3, 4, 5, 7, 8, 9}) {
    const auto model = Zombie(type);
    const engine::Rig& rig = model->rig;
    // Without its height, the foot bone's position is the spot on the ground straight below it.
    const Vec3 sole = rig.RestInModelSpace()[rig.FindBone("FootL")].position * Vec3(1, 0, 1);
    // A planted foot slides back under the model as fast as the model runs forward, so adding the
    // distance run has to cancel the slide. At a speed of 2, half a second adds 1.
    auto overGround = [&](float phase) {
      const float time = phase * rig.FindClip("Run")->duration;
      return Carried(rig, "FootL", sole, "Run", time) +
             engine::kForward * time * (type == kHeavy ? 1.4f : 2);
    };
    // The left foot has to be down from 0.1 to 0.22 of the cycle. The height is checked halfway,
    // at 0.16.
    EXPECT_LT(glm::distance(overGround(0.1f), overGround(0.22f)), 0.02f) << "type " << type;
    EXPECT_NEAR(overGround(0.16f).y, 0, 0.015f) << "type " << type;
  }
}

TEST(Cast, AZombieStrikesAndThrowsWhenTheGameSaysItDoes) {
  for (int type = 1; type <= 9; ++type) {
    const auto model = Zombie(type);
    auto hand = [&](const char* state, float time) {
      return PointDuring(*model, "ThrowPoint", state, time);
    };
    // The hand has to come forward by more than 0.4 between the two times, so a clip that strikes
    // too early or too late fails.
    EXPECT_GT(hand("Attack", 1.26f).z, hand("Attack", 1).z + 0.4f) << "type " << type;
    EXPECT_GT(hand("Throw", 1.15f).z, hand("Throw", 0.9f).z + 0.4f) << "type " << type;
    EXPECT_GT(hand("Throw", 1.15f).y, PointDuring(*model, "BodyPoint", "Throw", 1.15f).y)
        << "type " << type;
  }
}

TEST(Cast, TheDeadEndOnTheGround) {
  for (const char* name : {"zombie_t1", "zombie_t4", "zombie_t6", "boss_1", "boss_2"}) {
    const auto model = engine::LoadModel(fmt::format("cast/{}", name));
    const float standing = model->PointNamed("BodyPoint").pose.position.y;
    for (const char* death : {"CriticalDying", "HeadShotDead"}) {
      const float lying =
          PointDuring(*model, "BodyPoint", death, model->rig.FindClip(death)->duration).y;
      // A body point that stands at a height of 1 has to end between 0 and 0.25, neither under the
      // ground nor still propped up.
      EXPECT_THAT(lying, testing::AllOf(testing::Gt(0), testing::Lt(standing / 4)))
          << name << " " << death;
    }
  }
}

}  // namespace
