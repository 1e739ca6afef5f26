/*
 * Puts camera effects, screen scaling and a drifting cloud on bare objects and watches them over
 * simulated time. Most tests hand Peak a function that measures the distance from rest; Peak runs
 * the frames itself and returns the largest reading. Each call therefore moves time on, and a
 * later call carries on where the one before it stopped.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "mission/camera/camera_controller.h"
#include "mission/camera/camera_direction.h"
#include "mission/camera/hand_shake_v2.h"
#include "mission/camera/hend_shake.h"
#include "mission/camera/shake_it.h"
#include "mission/display/cloud.h"
#include "mission/display/screen_fit.h"
#include "tests/support/frames.h"

namespace game {
namespace {

using engine::GameObject;
using support::RunFrames;
using support::RunSeconds;

/// The most that `measure` reads over `seconds`.
float Peak(const std::function<float()>& measure, float seconds) {
  // Starting from zero hides negative readings, so a measure has to grow in the positive
  // direction; the cloud test flips the sign of y for this reason.
  float peak = 0;
  for (float time = 0; time < seconds; time += support::kFrameTime) {
    RunFrames();
    peak = std::max(peak, measure());
  }
  return peak;
}

TEST(GunCamera, KicksAlongItsGunsCurveAndComesToRest) {
  const auto camera = GameObject::Create("Gun camera")->Add<engine::Camera>();
  const auto kick = camera->Owner()->Add<CameraController>();
  // The curve rises to 1 half-way and falls back to 0, so the peak equals the configured value and
  // the view ends at rest.
  const engine::Curve hump{{0, 0}, {0.5f, 1}, {1, 0}};
  // The single entry serves gun 1. Guns 2 and 0 have none and must leave the view as it is.
  kick->CameraAnimations = {{.ShotAC = hump, .ReloadAC = hump, .Shotvalue = 9, .Reloadvalue = 2}};
  const auto widening = [&] { return camera->fieldOfView - 35; };

  kick->Shot(1, 0.5f);
  EXPECT_NEAR(Peak(widening, 1), 9, 0.1);
  EXPECT_EQ(widening(), 0);

  kick->Shot(1, 2);
  kick->Reload(1, 0.5f);
  // Had the shot's kick gone on, its 9 would have been reached within these two seconds.
  EXPECT_NEAR(Peak(widening, 2), 2, 0.1) << "a reload ends the shot's kick";

  kick->Shot(2, 0.5f);
  kick->Reload(0, 0.5f);
  EXPECT_EQ(Peak(widening, 1), 0) << "guns without a curve";
}

TEST(CameraSequence, CutsInTheOrderOfItsList) {
  const auto first = GameObject::Create("First"), second = GameObject::Create("Second");
  // The times stand in falling order on purpose. At 0.5 seconds neither camera shows, at 1.5 the
  // first and at 2.5 the second, so the list and not the times decides which comes next.
  GameObject::Create("Director")->Add<CameraControllerv2>()->CameraWithTime = {
      {first->Add<engine::Camera>(), 2}, {second->Add<engine::Camera>(), 1}};
  const auto showing = [&] { return std::pair(first->IsActive(), second->IsActive()); };

  RunSeconds(0.5f);
  EXPECT_EQ(showing(), std::pair(false, false));
  RunSeconds(1);
  EXPECT_EQ(showing(), std::pair(true, false));
  RunSeconds(1);
  EXPECT_EQ(showing(), std::pair(false, true));
}

TEST(Shake, DiesAwayToWhereItBeganWhateverItsDamping) {
  const auto object = GameObject::Create("Camera");
  // The pose is not zero, so an effect that settled at zero would show up as an offset.
  object->SetEuler({10, 20, 30});
  const auto shake = object->Add<ShakeIt>();
  // Equal lower and upper bounds take the chance out of it: the shake starts after one second and
  // lasts about two.
  shake->minTimeToShake = shake->maxTimeToShake = 1;
  shake->minDuration = shake->maxDuration = 2.005f;
  shake->szybkoscchamowania = 1.5f;
  const auto offset = [&] {
    const float away = glm::distance(object->Euler(), engine::Vec3(10, 20, 30));
    // Peak would miss a NaN, because std::max keeps the old value when a comparison with NaN
    // fails.
    EXPECT_FALSE(std::isnan(away));
    return away;
  };

  EXPECT_LT(Peak(offset, 0.9f), 0.01);
  EXPECT_GT(Peak(offset, 2.5f), 0.2);
  EXPECT_LT(offset(), 0.01);
}

TEST(HandHeldSway, SwingsAsFarAsItsCycleSaysAndNeverRolls) {
  const auto object = GameObject::Create("Camera");
  object->SetEuler({10, 20, 30});
  object->Add<HendShake>()->Cycles = {{.CycleCurve = {{0, 0}, {0.5f, 1}, {1, 0}},
                                       .MinForcePos = 2,
                                       .MaxForcePos = 2,
                                       .MinForceRot = 5,
                                       .MaxForceRot = 5}};
  EXPECT_NEAR(Peak([&] { return glm::length(object->Position()); }, 3), 2, 0.02);
  // Rotation has a force of 5 here, yet the roll must stay at its initial 30 degrees.
  EXPECT_NEAR(Peak([&] { return std::abs(object->Euler().z - 30); }, 3), 0, 0.01);
}

TEST(HandHeldSway, MakesStrongWavesOnlyWhenAskedFor) {
  // A count of 21 behaves like 0 and brings no strong wave. The limit of 2 separates the two
  // multipliers, 1 and 50.
  for (const auto& [strongWaves, expected] : {std::pair(0, false), {4, true}, {21, false}}) {
    const auto sway = GameObject::Create("Camera")->Add<HandShakev2>();
    sway->MnoznikPos = 1;
    sway->MnoznikDuzegoCykluPos = 50;
    sway->IloscCykliDuzychPos = strongWaves;
    const float peak = Peak([&] { return glm::length(sway->Owner()->Position()); }, 10);
    EXPECT_GT(peak, 0.3);
    EXPECT_EQ(peak > 2, expected) << strongWaves;
  }
}

TEST(ScreenFit, StretchesAFourByThreeDrawingToTheScreensWidth) {
  const auto both = GameObject::Create("Both"), wide = GameObject::Create("Wide");
  both->Add<Scale>();
  wide->Add<ScaleOnlyX>();
  RunFrames();
  // A 16:9 screen is 4/3 times as wide, relative to its height, as a 4:3 drawing.
  EXPECT_LT(glm::distance(both->LocalScale(), engine::Vec3(4.f / 3, 4.f / 3, 1)), 1e-5);
  EXPECT_LT(glm::distance(wide->LocalScale(), engine::Vec3(4.f / 3, 1, 1)), 1e-5);
}

TEST(Cloud, KeepsCrossingBetweenItsCorners) {
  const auto cloud = GameObject::Create("Cloud");
  cloud->Add<Cloud>()->Time = 4;
  EXPECT_NEAR(Peak([&] { return cloud->LocalPosition().x; }, 10), 700, 10);
  // This reading covers the second ten seconds, so it also shows that the cloud did not stop after
  // its first crossings.
  EXPECT_NEAR(Peak([&] { return -cloud->LocalPosition().y; }, 10), 500, 10);
}

}  // namespace
}  // namespace game
