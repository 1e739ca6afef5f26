/*
 * Builds a small scene around whatever has been placed, renders it offscreen and returns the
 * pixels. Take goes through Glimpse, which fixes the eye with Framed, adds a camera and a set, and
 * calls Screenshot; TakeFlat goes there directly with an orthographic camera. Everything is drawn
 * by one shared Graphics. Take and TakeFlat clear the scene afterwards, while Glimpse only
 * switches off what it added, so a running scene can be pictured again.
 */
#include "art/workshop/studio/studio.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/frame.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "platform/window.h"

namespace art::studio {
namespace {

using namespace engine;

constexpr Color kGrey = Rgb(0x5b6068);

Graphics& SharedGraphics() {
  // Members are built in this order and destroyed in reverse, so the window exists for as long as
  // the graphics do. Both are made at the first picture.
  struct Darkroom {
    platform::Window window{platform::Window::Mode::Offscreen, 16, 16};
    Graphics graphics;
  };
  static Darkroom darkroom;
  return darkroom.graphics;
}

/// Rings that widen toward the horizon, so that the haze has vertices to settle on.
std::shared_ptr<const Model> GroundModel() {
  constexpr uint32_t kRings = 48, kSpokes = 48;
  Mesh mesh;
  for (uint32_t ring = 0; ring < kRings; ++ring) {
    // Ring 0 has radius 0, ring 1 a quarter of a unit and ring 47 about 505, each step an eighth
    // wider than the one before.
    const float radius = 2 * (std::pow(1.125f, float(ring)) - 1);
    for (uint32_t spoke = 0; spoke < kSpokes; ++spoke) {
      const Vec3 position = AngleAxis(360.f * float(spoke) / kSpokes, kUp) * kForward * radius;
      mesh.vertices.push_back({.position = position, .color = {122, 116, 84, 255}});
      if (ring == 0) continue;
      // Two triangles join this spoke to the next and to the ring inside, which is why ring 0 has
      // none. The remainder closes the ring, joining spoke 47 to spoke 0.
      const uint32_t a = ring * kSpokes + spoke, b = ring * kSpokes + (spoke + 1) % kSpokes;
      mesh.indices.insert(mesh.indices.end(), {a, b, a - kSpokes, b, b - kSpokes, a - kSpokes});
    }
  }
  return std::make_shared<Model>(Model{.meshes = {mesh}});
}

void AppendVertices(const ModelRenderer& renderer, std::vector<Vec3>& points) {
  const std::vector<Pose> rest = renderer.model->rig.RestInModelSpace();
  const std::span<const Pose> bones =
      renderer.animator ? renderer.animator->Bones() : std::span<const Pose>();
  // A model that has been drawn keeps its vertices on the graphics card only; this may be a copy
  // read again, which lives only here.
  const std::shared_ptr<const Model> model = WithGeometry(renderer.model);
  for (const Mesh& mesh : model->meshes) {
    if (!renderer.meshes.empty() && !std::ranges::count(renderer.meshes, mesh.name)) continue;
    for (const Vertex& vertex : mesh.vertices) {
      const size_t bone = vertex.bones.x;
      // Undoing the rest pose brings the vertex into its bone's own space, from which the bone's
      // current pose carries it back out. Only the first bone counts, so a vertex shared between
      // bones is placed approximately.
      const Vec3 posed =
          bones.empty() ? vertex.position : bones[bone].Apply(rest[bone].Unapply(vertex.position));
      points.push_back(renderer.Owner()->WorldPose().Apply(posed));
    }
  }
}

/// The nearest place from which a camera turned by `rotation` has every model in view. `slopes`
/// are the half width and half height of its view at a depth of 1.
Vec3 FittedPosition(Quat rotation, Vec2 slopes) {
  std::vector<Vec3> points;
  for (const auto& renderer : FindAll<ModelRenderer>()) AppendVertices(*renderer, points);
  if (points.empty()) return Vec3(0);

  // Each side of the view is pushed in until it touches a point.
  Vec2 low(std::numeric_limits<float>::max()), high = -low;
  // In the camera's own space, looking along +z, a point is in view if its distance from the axis
  // is at most slope times its depth. So `low` and `high` bound x + slope * z and x - slope * z,
  // and likewise for y.
  for (const Vec3& world : points) {
    const Vec3 point = glm::conjugate(rotation) * world;
    low = glm::min(low, Vec2(point) + slopes * point.z);
    high = glm::max(high, Vec2(point) - slopes * point.z);
  }
  // Points at x = -1 and 1 with z = 0 and a slope of 0.2 give low -1, high 1 and depth -5: five
  // units back, half the view is 1 wide. The smaller depth is the farther one, which satisfies
  // both axes.
  const Vec2 depths = (low - high) / (2.f * slopes);
  return rotation * Vec3((low + high) / 2.f, std::min(depths.x, depths.y));
}

Ref<Camera> AddCamera(Color background) {
  const Ref<Camera> camera = GameObject::Create("StudioCamera")->Add<Camera>();
  camera->layers = ~LayerMask{0};
  camera->clear = Camera::Clear::Color;
  camera->background = background;
  return camera;
}

}  // namespace

Ref<ModelRenderer> Place(std::string_view model, const Placing& placing) {
  const Ref<GameObject> object = GameObject::Create(std::string(model), {}, placing.position);
  object->SetEuler(placing.euler);
  const Ref<ModelRenderer> renderer = AddModel(object, model);
  renderer->material.tint = placing.tint;
  renderer->rim = renderer->animator ? 0.6f : 0;
  if (!placing.state.empty()) renderer->animator->Restart(placing.state, placing.time);
  return renderer;
}

Triangles CountTriangles(const ModelRenderer& renderer) {
  Triangles count;
  const std::shared_ptr<const Model> model = WithGeometry(renderer.model);
  for (const Mesh& mesh : model->meshes) {
    count.fine += mesh.indices.size() / 3;
    // The fallback is chosen mesh by mesh, so the coarse total may mix both kinds.
    count.coarse += (mesh.coarseIndices.empty() ? mesh.indices : mesh.coarseIndices).size() / 3;
  }
  return count;
}

Shot Framed(Shot shot) {
  // A shot that already has an eye passes through unchanged, so framing it twice does no harm and
  // a series can share one eye.
  if (shot.eye) return shot;
  const Quat rotation = Euler({shot.pitch, shot.yaw + 180, 0});
  const float slope = std::tan(glm::radians(shot.fieldOfView) / 2);
  // Narrower slopes than the camera's leave the margin: at 0.05 the models fill 0.9 of the
  // picture. A span ignores the margin; 2 units at a 22 degree view put the eye about 5.14 away.
  const Vec2 slopes = Vec2(shot.size) / float(shot.size.y) * slope * (1 - 2 * shot.margin);
  shot.eye = {shot.span > 0 ? shot.target - rotation * kForward * (shot.span / 2 / slope)
                            : FittedPosition(rotation, slopes),
              rotation};
  return shot;
}

Image Take(const Shot& shot) {
  Image image = Glimpse(shot);
  Clear();
  return image;
}

Image Glimpse(const Shot& shot) {
  // The eye must be settled before the set is added, or the ground would be fitted into the view
  // as well.
  const Pose eye = *Framed(shot).eye;
  const Ref<Camera> camera =
      AddCamera(shot.backdrop == Backdrop::Transparent ? kBlack.WithAlpha(0) : kGrey);
  camera->fieldOfView = shot.fieldOfView;
  camera->nearPlane = 0.04f;
  camera->Owner()->SetLocalPose(eye);

  const Ref<GameObject> set = GameObject::Create("StudioSet");
  if (shot.backdrop == Backdrop::Outdoors) {
    static const std::shared_ptr<const Model> ground = GroundModel();
    set->Add<ModelRenderer>(ground);
    camera->clear = Camera::Clear::Sky;
  }
  if (shot.look || shot.backdrop == Backdrop::Outdoors)
    set->Add<Lighting>(shot.look.value_or(Lighting::Look()));

  Image image = Screenshot(shot.size);
  // The set and the camera stay in the scene, switched off, until it is cleared.
  set->SetActive(false);
  camera->Owner()->SetActive(false);
  return image;
}

Image TakeFlat(glm::ivec2 size, Color background, float pixelsPerUnit) {
  const Ref<Camera> camera = AddCamera(background);
  camera->orthographic = true;
  // This is half the height in units: 22 pixels at 1 pixel per unit give 11.
  camera->orthographicSize = float(size.y) / 2 / pixelsPerUnit;
  // The camera stands at the origin among the things it draws, so its range has to reach behind it
  // too.
  camera->nearPlane = -camera->farPlane;
  Image image = Screenshot(size);
  Clear();
  return image;
}

Image Screenshot(glm::ivec2 size) {
  // Anything laid out by the screen's size must see the picture's size during the capture, and the
  // usual one again afterwards.
  const glm::ivec2 usual = screen::Size();
  screen::SetSize(size.x, size.y);
  Image image = SharedGraphics().Capture(size.x, size.y);
  screen::SetSize(usual.x, usual.y);
  return image;
}

void Run(float seconds) {
  constexpr float kFrameTime = 1.f / 60;
  // Whole frames only, rounded to the nearest: 0.5 s is 30 frames, and a zero or negative time
  // runs none.
  for (long frames = std::lround(seconds / kFrameTime); frames > 0; --frames) StepFrame(kFrameTime);
}

void Clear() { DestroyAll(); }

}  // namespace art::studio
