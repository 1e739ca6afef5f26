/*
 * Casts rays at colliders, drops a body on a slope and projects a point through a camera, with
 * numbers that can be worked out on paper. DistanceTo turns a collider's optional hit into one
 * number, so that hits and misses fit in the same table. The scene-wide Raycast is tested apart,
 * since it must also choose among objects.
 */
#include <gmock/gmock.h>

#include "engine/core/failure.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/widgets/clip_rect.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

// Stands for no hit, since a distance along a ray is never negative.
constexpr float kMiss = -1;

float DistanceTo(Ref<Collider> collider, Ray ray, float limit = kAnyDistance) {
  const auto hit = collider->Raycast(ray, limit);
  return hit ? hit->distance : kMiss;
}

TEST(Physics, RaysMeetShapesWhereTheirObjectsPutThem) {
  const auto object = GameObject::Create("object", {}, {0, 0, 10});
  object->SetLocalScale(Vec3(2));
  object->SetEuler({0, 90, 0});
  // Scaled by 2 and turned a quarter, the box lies along z from 7 to 13 and reaches 1 to either
  // side in x and y.
  const Ref<Collider> box = object->Add<BoxCollider>(Vec3(3, 1, 1));
  // Scaling gives radius 1 and height 6, so y runs from -3 to 3 with round caps beyond 2. The ray
  // at x 0.9, y 2.9 passes about 1.27 from the cap's centre and misses.
  const Ref<Collider> capsule = object->Add<CapsuleCollider>(0.5f, 3);
  // The offset is scaled as well as the radius: the centre is at y 2 and the front at z 8.
  const Ref<Collider> sphere = object->Add<SphereCollider>(1, kUp);

  // The first direction is 5 long, yet the distance comes out as 7 in world units. Rays that begin
  // inside the box or beyond it miss.
  const std::tuple<Ref<Collider>, Ray, float> cases[] = {
      {box, {{0, 0, 0}, {0, 0, 5}}, 7},
      {box, {{1.1f, 0, 0}, kForward}, kMiss},
      {box, {{0, 0, 10}, kForward}, kMiss},
      {box, {{0, 0, 20}, kForward}, kMiss},
      {capsule, {{0, 1.9f, 0}, kForward}, 9},
      {capsule, {{0, 10, 10}, -kUp}, 7},
      {capsule, {{0.9f, 2.9f, 0}, kForward}, kMiss},
      {sphere, {{0, 2, 0}, kForward}, 8}};
  for (const auto& [collider, ray, distance] : cases) {
    EXPECT_NEAR(DistanceTo(collider, ray), distance, 1e-3) << ClassName(typeid(*collider.Get()));
  }
  EXPECT_EQ(DistanceTo(box, {}, 6.9f), kMiss);
}

TEST(Physics, ACastTakesTheNearestThatIsLiveShownAndOnItsLayers) {
  const auto list = GameObject::Create("list");
  list->Add<ClipRect>(Rect{{-5, 1}, {5, 5}});
  const auto add = [](Ref<GameObject> parent, float z) {
    const auto object = GameObject::Create("plate", parent, {0, 0, z});
    object->Add<BoxCollider>(Vec3(4, 4, 0));
    return object;
  };
  // Clipping hides this plate below y 1, so the ray at height 0 passes through it and the one at
  // 1.5 hits it. Behind it the cast skips the inactive plate and the one on layer 5, and of two
  // equally far the later made wins.
  const auto row = add(list, 1);
  add({}, 2)->SetActive(false);
  add({}, 3)->SetLayer(5);
  add({}, 4);
  const auto later = add({}, 4);

  EXPECT_EQ(Raycast({})->object, later);
  EXPECT_EQ(Raycast({{0, 1.5f, 0}, kForward})->object, row);
}

TEST(Physics, GroundIsHitOnItsSlopesAndBodiesComeToRestOnIt) {
  // Heights run along x first: z 0 lies at 0 and z 10 at 5, a rise of 0.5 per unit. At z 4 the
  // ground is 2 high, so a ray down from 10 travels 8.
  const HeightField ramp{.origin = {0, 0}, .spacing = 10, .columns = 2, .heights = {0, 0, 5, 5}};
  const Ref<Collider> ground = GameObject::Create("ground")->Add<GroundCollider>(ramp);
  EXPECT_NEAR(DistanceTo(ground, {{5, 10, 4}, -kUp}), 8, 1e-3);
  EXPECT_NEAR(DistanceTo(ground, {{5, 2, -20}, kForward}), 24, 1e-3);
  EXPECT_EQ(DistanceTo(ground, {{5, 2, 0}, -kForward}), kMiss);

  const auto body = GameObject::Create("box", {}, {5, 20, 6})->Add<Body>();
  body->Owner()->Add<BoxCollider>(Vec3(0.2f));
  body->drag = 2;
  support::RunSeconds(2.5f);
  // With drag 2 the speed nears gravity / drag, about 4.9, and after 2.5 seconds the box is still
  // in the air.
  EXPECT_NEAR(body->velocity.y, -9.81 / 2, 0.3);
  ASSERT_TRUE(support::RunUntil([&] { return body->IsResting(); }));
  // The ground at z 6 is 3 high, and it is the object's position that comes to it, not the box's
  // lower face, which would give 3.1.
  EXPECT_NEAR(body->Owner()->Position().y, 3, 1e-3);
}

TEST(Camera, ProjectsToTheBottomLeftScreenAndBack) {
  const auto camera = GameObject::Create("camera", {}, {0, 2, 0})->Add<Camera>();
  camera->fieldOfView = 90;
  camera->Owner()->SetEuler({0, 180, 0});
  const Vec3 point{-5, 7, -10};
  // Seen from the camera, which faces -z, the point is 5 right, 5 up and 10 ahead. At 90 degrees
  // half the height, 360 pixels, spans 10 at that depth, so 5 is 180 pixels from the centre; z
  // keeps the depth.
  const Vec3 pixel = camera->WorldToScreen(point);
  EXPECT_LT(glm::distance(pixel, Vec3(640 + 180, 360 + 180, 10)), 0.01f);
  EXPECT_LT(glm::distance(camera->ScreenToWorld(pixel), point), 1e-4f);

  const Ray ray = camera->ScreenRay(pixel);
  EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-4f);
}

}  // namespace
}  // namespace engine
