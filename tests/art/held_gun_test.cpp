/*
 * Checks every gun as the player holds it: its triangle count, its place in the view, and that its
 * clips end where they can give way to Idle. The fixture loads one model for each gun number, and
 * both tests run on it.
 */
#include <gtest/gtest.h>

#include "art/arsenal/gun.h"
#include "engine/assets/model.h"
#include "tests/art/pose_gap.h"

namespace {

using namespace engine;

class HeldGun : public testing::TestWithParam<int> {
 protected:
  const std::shared_ptr<const Model> gun_ = LoadModel(fmt::format("arsenal/gun_{}", GetParam()));
};

// The eye is at the origin and looks along z, so the z of a unit vector is the cosine of its angle
// from the crosshair. The point (0, 1, 1) is 45 degrees off.
float DegreesFromCrosshair(Vec3 point) { return glm::degrees(std::acos(glm::normalize(point).z)); }

TEST_P(HeldGun, IsLightAndLeavesTheCrosshairClear) {
  size_t triangles = 0;
  float nearest = 180;
  for (const Mesh& mesh : gun_->meshes) {
    triangles += mesh.indices.size() / 3;
    for (const Vertex& vertex : mesh.vertices) {
      nearest = std::min(nearest, DegreesFromCrosshair(vertex.position));
    }
  }
  EXPECT_LT(triangles, 5300);
  EXPECT_GT(nearest, 3.5f);

  const Vec3 muzzle = gun_->PointNamed("Muzzle").pose.position;
  EXPECT_GT(muzzle.x, 0);
  EXPECT_LT(muzzle.y, 0);
  EXPECT_LT(DegreesFromCrosshair(muzzle), 15);
}

TEST_P(HeldGun, ComesBackToRestAfterAShotOrAReload) {
  const Rig& rig = gun_->rig;
  EXPECT_EQ(rig.FindClip("Reload")->duration, 1);
  for (const char* state : {"Shot", "Shot1", "Reload"}) {
    const Clip& clip = *rig.FindClip(state);
    EXPECT_EQ(clip.next, "Idle") << state;
    // Poses are stored frame after frame, one for each bone, so the last bones.size() of them are
    // the final frame.
    const auto last = std::span(clip.poses).last(rig.bones.size());
    for (const char* name : {"Root", "Action", "Feed", "LeftHand"}) {
      const int bone = rig.FindBone(name);
      EXPECT_LT(support::PoseGap(last[bone], rig.bones[bone].rest), 0.005f) << state << " " << name;
    }
  }
}

// Range leaves out its end, hence the 1 added to include the last gun.
INSTANTIATE_TEST_SUITE_P(, HeldGun, testing::Range(1, art::arsenal::kGunCount + 1));

}  // namespace
