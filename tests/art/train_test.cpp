/*
 * Checks that the train's rolling clip loops smoothly and that its body does not hide attackers
 * from the Eye point.
 */
#include <gtest/gtest.h>

#include "engine/assets/model.h"
#include "tests/art/pose_gap.h"

namespace {

using namespace engine;

TEST(Train, RollsWithoutAJumpWhereItsLoopJoins) {
  const auto train = LoadModel("props/train");
  const std::vector<Bone>& bones = train->rig.bones;
  const std::span<const Pose> poses = train->rig.FindClip("Roll")->poses;
  // Bone 0 is left out. Each other bone has to end where it began, yet move between the first
  // frame and the second, so a clip that stands still fails.
  for (size_t bone = 1; bone < bones.size(); ++bone) {
    SCOPED_TRACE(bones[bone].name);
    EXPECT_LT(support::PoseGap(poses[bone], poses.last(bones.size())[bone]), 0.001f);
    EXPECT_GT(support::PoseGap(poses[bone], poses[bones.size() + bone]), 0.01f);
  }
}

TEST(Train, ShowsAnAttackerFromTheChestUpInEveryLane) {
  // An attacker stops 3 m from the player, on ground a little below the rails.
  constexpr float kChestHeight = 1.1f, kReach = 2.8f, kWidestLane = 20;
  const auto train = LoadModel("props/train");
  const Vec3 eye = train->PointNamed("Eye").pose.position;
  // The chest is at z = -kReach. An eye at height 1.6 and z = 0.2 would look down 0.5 over a
  // distance of 3, a slope of about -0.17.
  const float chestSlope = (kChestHeight - eye.y) / (eye.z + kReach);

  float highestSlope = -1;
  for (const Mesh& mesh : train->meshes) {
    for (const Vertex& vertex : mesh.vertices) {
      const Vec3 way = vertex.position - eye;
      if (std::abs(glm::degrees(std::atan2(way.x, -way.z))) > kWidestLane) continue;
      highestSlope = std::max(highestSlope, way.y / std::hypot(way.x, way.z));
    }
  }
  EXPECT_LT(highestSlope, chestSlope);
}

}  // namespace
