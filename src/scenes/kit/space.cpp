/*
 * Measures the screen in interface units and creates the objects, cameras and colliders that the
 * rest of the kit hangs on. Widths follow from HalfWidth, which reads the aspect at each call, so
 * a point or size taken earlier does not follow a later change. Lineup and EveryFrame instead
 * attach small components that do their work again in each Animate.
 */
#include "scenes/kit/space.h"

#include <array>

#include "engine/core/screen.h"
#include "engine/physics/collider.h"

namespace game::kit {
namespace {

/// Sets a control's collider in front of the surface that it lies on, whichever was made first.
constexpr float kColliderLift = 0.25f;

class LiningUp : public engine::Component {
 public:
  explicit LiningUp(Vec2 pitch) : pitch_(pitch) {}

  void Animate() override {
    const auto shown = std::ranges::count_if(Owner()->Children(), &engine::GameObject::IsActive);
    // Starts half the whole span back from the centre: three shown children 100 apart go to -100,
    // 0 and 100. With none shown, the loop moves nothing.
    Vec2 at = -pitch_ * float(shown - 1) / 2.f;
    for (engine::GameObject* child : Owner()->Children()) {
      if (!child->IsActive()) continue;
      // Written again on each Animate, so a position given to a shown child elsewhere, its z
      // included, does not last.
      child->SetLocalPosition({at, 0});
      at += pitch_;
    }
  }

 private:
  Vec2 pitch_;
};

class Refreshing : public engine::Component {
 public:
  explicit Refreshing(engine::Action refresh) : refresh_(std::move(refresh)) {}

  void Animate() override { refresh_(); }

 private:
  engine::Action refresh_;
};

}  // namespace

Vec2 ScreenSize() { return 2.f * Vec2(HalfWidth(), kHalfHeight); }

float HalfWidth() { return kHalfHeight * engine::screen::Aspect(); }

// Zero at 4:3 and about 341 at 20:9, where half the width is 853.
float Overhang() { return HalfWidth() - kSafeHalfWidth; }

Ref<engine::Camera> InterfaceCamera(engine::Layer layer, int order) {
  auto camera = Canvas("Interface camera", 0, layer)->Add<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = kHalfHeight;
  // The camera stands at z 0, so this distance is also a world z. Being negative, it takes in the
  // bands that lie in front of the camera.
  camera->nearPlane = depth::kNearest;
  camera->layers = engine::MaskOf(layer);
  camera->order = order;
  camera->clear = engine::Camera::Clear::DepthOnly;
  return camera;
}

Object Canvas(std::string name, float z, engine::Layer layer) {
  Object canvas = engine::GameObject::Create(std::move(name), {}, {0, 0, z});
  canvas->SetLayer(layer);
  return canvas;
}

Object Group(Object parent, std::string name, Vec2 at, float z) {
  return engine::GameObject::Create(std::move(name), parent, {at, z});
}

Object Lineup(Object parent, Vec2 at, Vec2 pitch) {
  Object lineup = Group(parent, "Lineup", at);
  lineup->Add<LiningUp>(pitch);
  return lineup;
}

void EveryFrame(Object object, engine::Action refresh) {
  object->Add<Refreshing>(std::move(refresh));
}

Vec2 PointOn(Edge edge) {
  // In the order of Edge, whose value is the index. At 4:3 TopLeft gives (-512, 384).
  static const std::array<Vec2, 8> kDirections = {
      {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
  return kDirections[static_cast<size_t>(edge)] * ScreenSize() / 2.f;
}

Object Anchored(Object parent, Edge edge) { return Group(parent, "Anchor", PointOn(edge)); }

Object Tappable(Object object, Vec2 size) {
  // Each side grows on its own: 40 by 100 becomes 70 by 100. The lift is towards the viewer, while
  // CatchTaps sets its collider back, so that a control wins the tap over the surface it lies on.
  object->Add<engine::BoxCollider>(engine::Vec3(glm::max(size, kSmallestTarget), 0),
                                   -engine::kForward * kColliderLift);
  return object;
}

Object CatchTaps(Object object, Vec2 size) {
  object->Add<engine::BoxCollider>(engine::Vec3(size, 0), engine::kForward * kColliderLift);
  return object;
}

}  // namespace game::kit
