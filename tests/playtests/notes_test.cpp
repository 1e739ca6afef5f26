/*
 * Checks two small animations by sampling them while scripted time passes: the lean of the map's
 * tags as the device tilts, and the beat of the badge on the mercenary button.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/widgets/sprite_renderer.h"
#include "menus/mercenary/mercenary_button.h"
#include "progression/map/mission_on_map.h"
#include "tests/support/shopper.h"

namespace game {
namespace {

using support::Shopper;

/// How far the tags of the map's markers lean, from upright, in degrees.
std::vector<float> TagLeans() {
  std::vector<float> leans;
  for (const auto& marker : engine::FindAll<MissionOnMapv2>()) {
    // DeltaAngle gives the signed shortest turn from upright, so a stored angle of 342 reads as
    // -18.
    leans.push_back(engine::DeltaAngle(0, marker->MissionNoBg->Owner()->Euler().z));
  }
  return leans;
}

TEST(Notes, TheMapsTagsLeanWithTheDeviceAndStandUpAgain) {
  Shopper player({});
  player.Do("tap ButtonPlay\nwait 1.5");
  // Without a marker the loops below would check nothing and pass.
  ASSERT_FALSE(TagLeans().empty());
  for (const float lean : TagLeans()) EXPECT_NEAR(lean, 0, 0.1);

  player.Do("tilt 0.3\nwait 1.5");
  // The lean is 90 degrees times the tilt: 0.3 gives 27 and -0.2 gives -18.
  for (const float lean : TagLeans()) EXPECT_NEAR(lean, 27, 1);
  player.Do("tilt -0.2\nwait 1.5");
  for (const float lean : TagLeans()) EXPECT_NEAR(lean, -18, 1);
  player.Do("tilt 0\nwait 1.5");
  for (const float lean : TagLeans()) EXPECT_NEAR(lean, 0, 0.1);
}

TEST(Notes, ANewBadgeBeatsOnTheStartScreen) {
  Shopper player({});
  MercenaryButton::SetShowNewIco(true);
  // The first beat grows from its resting size.
  player.Do("wait 0.8");
  const auto badge = engine::Find<MercenaryButton>()->NewIco;
  ASSERT_TRUE(badge->IsActiveInScene());
  // Both start outside the expected range, so the first sample replaces them.
  float smallest = 10, largest = 0;
  // Thirty samples 0.1 apart are meant to catch both ends of the beat, with 0.05 of leeway for
  // peaks that fall between samples.
  for (int step = 0; step < 30; ++step) {
    player.Do("wait 0.1");
    smallest = std::min(smallest, badge->LocalScale().x);
    largest = std::max(largest, badge->LocalScale().x);
  }
  EXPECT_NEAR(smallest, 1.1f, 0.05f);
  EXPECT_NEAR(largest, 1.5f, 0.05f);
}

}  // namespace
}  // namespace game
