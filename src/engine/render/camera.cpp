/*
 * Chooses cameras by drawing order and converts points between world, viewport and screen. The
 * conversions both ways share HalfExtent, the size of the view at a depth, and carry the depth
 * along in z, which is what lets a screen point be turned back into a world point.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/screen.h"

namespace engine {

std::vector<Camera*> Camera::InOrder() {
  std::vector<Camera*> cameras(Roster().begin(), Roster().end());
  // The serial settles equal orders, so the result does not depend on the roster.
  std::ranges::sort(cameras, {}, [](Camera* c) { return std::pair(c->order, c->Serial()); });
  return cameras;
}

Ref<Camera> Camera::Main() {
  const std::vector<Camera*> cameras = InOrder();
  for (Camera* camera : cameras) {
    if (camera->Owner()->tag == "MainCamera") return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

Ref<Camera> Camera::Seeing(Layer layer) {
  Camera* last = nullptr;
  for (Camera* camera : InOrder()) {
    if (camera->layers & MaskOf(layer)) last = camera;
  }
  return last;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = glm::conjugate(Owner()->Rotation()) * (point - Owner()->Position());
  // At depth 0 a perspective view has no extent to divide by. Behind the camera z is negative and
  // x and y come out mirrored.
  if (!orthographic && local.z == 0) return Vec3(0);
  // With a 90 degree view and a square screen, a point 5 to the right at depth 10 lands at 5 / 10
  // / 2 + 0.5 = 0.75.
  return {Vec2(local) / HalfExtent(local.z) / 2.f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  return WorldToViewport(point) * Vec3(screen::Size(), 1);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 local((Vec2(point) * 2.f - 1.f) * HalfExtent(point.z), point.z);
  return Owner()->Position() + Owner()->Rotation() * local;
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  return ViewportToWorld(point / Vec3(screen::Size(), 1));
}

Ray Camera::ViewportRay(Vec2 point) const {
  const Vec2 slope = orthographic ? Vec2(0) : (point * 2.f - 1.f) * HalfExtent(1);
  return {ViewportToWorld({point, nearPlane}),
          Owner()->Rotation() * glm::normalize(Vec3(slope, 1))};
}

Ray Camera::ScreenRay(Vec2 point) const { return ViewportRay(point / screen::Size()); }

Mat4 Camera::ViewMatrix() const {
  const Quat back = glm::conjugate(Owner()->Rotation());
  // The inverse of the object's position and rotation; its scale plays no part.
  return Pose{back * -Owner()->Position(), back}.Matrix();
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  if (!orthographic)
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
  // The aspect is the caller's, while HalfExtent uses the screen's. Drawing and pointing agree
  // only if they match.
  const Vec2 half = Vec2(aspect, 1) * orthographicSize;
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec2 Camera::HalfExtent(float depth) const {
  const float height =
      orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2);
  return {height * screen::Aspect(), height};
}

}  // namespace engine
