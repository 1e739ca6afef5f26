/*
 * Works out from the scene what a player could read and touch. Objects are projected through the
 * camera that sees their layer, and RoomFor limits the result to the screen and any clip rectangle
 * around them. TapPoint builds on ScreenPoint and then asks the engine what lies topmost there, so
 * a point it returns has passed both tests. Results describe the current frame only and go stale
 * once another has run.
 */
#include "tools/playtest/driver/sight.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <typeindex>
#include <unordered_map>

#include "engine/core/failure.h"
#include "engine/core/screen.h"
#include "engine/input/pointer_notices.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/clip_rect.h"
#include "engine/widgets/text.h"

namespace playtest {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::Rect;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

// Compared with colour alpha times opacity, so 0.2 at an opacity of 0.25 is already too faint.
constexpr float kFaintestVisible = 0.05f;

/// The part of the screen in which `object` can show.
Rect RoomFor(const GameObject& object, const Camera& camera) {
  const Rect screen{Vec2(0), engine::screen::Size()};
  const auto clip = engine::ClipRect::Around(object);
  if (!clip) return screen;
  return screen.Intersection(
      {camera.WorldToScreen({clip->min, 0}), camera.WorldToScreen({clip->max, 0})});
}

// Looking at every component would otherwise build the same names again and again, so each type's
// name is made once. The returned reference stays good as the map grows, since an unordered_map
// does not move its elements.
const std::string& ClassOf(const engine::Component& component) {
  static std::unordered_map<std::type_index, std::string> names;
  const auto [name, isNew] = names.try_emplace(typeid(component));
  if (isNew) name->second = engine::ClassName(typeid(component));
  return name->second;
}

// An object is within itself. An empty reference, above the root, ends the search with false.
bool IsWithin(Ref<GameObject> object, Ref<GameObject> ancestor) {
  return object && (object == ancestor || IsWithin(object->Parent(), ancestor));
}

/// Something without a collider is a touch zone, which only the interface can cover.
bool Reaches(Ref<GameObject> object, Ref<GameObject> top) {
  // A collider must itself be the topmost thing. For a touch zone, world objects do not count as
  // cover, nor do its own parents and children.
  if (object->Get<engine::Collider>()) return top == object;
  return !top || top->GetLayer() == engine::kWorldLayer || IsWithin(top, object) ||
         IsWithin(object, top);
}

}  // namespace

std::vector<VisibleText> VisibleTexts() {
  using Height = std::tuple<int, float, uint64_t>;
  // Compared in this order: the camera's, then nearness, then the later serial. Depth is negated
  // so that the greatest comes first: a text at depth 2 gives -2 and beats one at 5.
  std::vector<std::pair<Height, VisibleText>> found;
  for (const Ref<engine::Text>& text : engine::FindAll<engine::Text>()) {
    GameObject* object = text->Owner();
    const Ref<Camera> camera = Camera::Seeing(object->GetLayer());
    const bool isDrawn = text->IsLive() && text->color.a * text->opacity > kFaintestVisible;
    if (!camera || !isDrawn || text->text.empty()) continue;

    const Rect bounds = text->Bounds();
    const Vec3 a = camera->WorldToScreen(object->WorldPose().Apply({bounds.min, 0}));
    const Vec3 b = camera->WorldToScreen(object->WorldPose().Apply({bounds.max, 0}));
    // Projection may swap the corners, so the smaller and larger coordinates are sorted out again.
    const Rect rect{glm::min(a, b), glm::max(a, b)};
    // Something behind the camera can still project to a point inside the screen, hence the depth
    // test.
    if (a.z < camera->nearPlane || rect.Intersection(RoomFor(*object, *camera)).IsEmpty()) continue;
    found.push_back({{camera->order, -a.z, text->Serial()}, {text->text, rect, object}});
  }
  std::ranges::sort(found, std::greater(), [](const auto& entry) { return entry.first; });

  std::vector<VisibleText> texts;
  for (auto& [height, text] : found) texts.push_back(std::move(text));
  return texts;
}

bool ShowsText(std::string_view part) {
  // Case counts. An empty part matches as soon as one text is visible.
  return std::ranges::any_of(VisibleTexts(), [&](const VisibleText& visible) {
    return visible.text.find(part) != std::string::npos;
  });
}

std::vector<Ref<GameObject>> ObjectsOfClass(std::string_view name) {
  std::vector<Ref<GameObject>> objects;
  // An object with two components of the class is listed twice. The name must match the
  // component's own class, so a base class's name does not find it.
  for (const engine::Component* component : engine::AllComponents()) {
    if (component->Owner()->IsActiveInScene() && ClassOf(*component) == name)
      objects.emplace_back(component->Owner());
  }
  return objects;
}

std::optional<Vec2> ScreenPoint(const GameObject& object) {
  const Ref<Camera> camera = Camera::Seeing(object.GetLayer());
  if (!camera) return std::nullopt;
  const auto collider = object.Get<engine::Collider>();
  const Vec3 point = camera->WorldToScreen(collider ? collider->WorldCentre() : object.Position());
  if (point.z < camera->nearPlane || !RoomFor(object, *camera).Contains(point)) return std::nullopt;
  return Vec2(point);
}

Vec2 TapPoint(Ref<GameObject> object) {
  const auto point = ScreenPoint(*object);
  if (!point) throw std::runtime_error(object->name + " is off the screen");
  const Ref<GameObject> top = engine::ObjectAt(*point);
  // Only this one point is tested. An object whose middle is covered fails even if its edge is
  // free.
  if (!Reaches(object, top))
    throw std::runtime_error(object->name +
                             (top ? " is covered by " + top->name : " takes no taps"));
  return *point;
}

}  // namespace playtest
