/*
 * Measures where shown things lie on the interface's plane. LandmarksDownTo goes through the
 * Landmark components, drops hidden and deeper ones, and measures the rest with Written if the
 * object has a text, or else with Extent. Extent joins the boxes of the renderers under an object,
 * each placed by its owner's world pose, and Written widens that by a paragraph's box.
 */
#include "scenes/kit/landmarks.h"

#include <optional>

#include "engine/scene/scene.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"

namespace game::kit {
namespace {

using engine::Rect;

/// Faded further than this, it is not seen.
constexpr float kFaintest = 0.05f;

// Gives nothing for an empty text or another kind of renderer, which Extent then skips.
std::optional<Rect> Bounds(const engine::Renderer& renderer) {
  if (const auto* text = dynamic_cast<const engine::Text*>(&renderer)) {
    if (text->text.empty()) return std::nullopt;
    return text->Bounds();
  }
  if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&renderer)) {
    return sprite->Bounds();
  }
  return std::nullopt;
}

}  // namespace

Object MarkLandmark(Object object) {
  // A second call adds no second mark, so the object is not listed twice.
  if (!object->Get<Landmark>()) object->Add<Landmark>();
  return object;
}

Rect Extent(const engine::GameObject& object) {
  std::optional<Rect> extent;
  for (const auto& renderer : object.GetAllInChildren<engine::Renderer>()) {
    const engine::GameObject& owner = *renderer->Owner();
    if (!owner.IsActiveInScene() || renderer->ShownColor().a <= kFaintest) continue;
    const auto bounds = Bounds(*renderer);
    if (!bounds || bounds->IsEmpty()) continue;
    const engine::Pose& pose = owner.WorldPose();
    // A turned pose may put any corner outermost: a square turned by 45 degrees has its min and
    // max on one vertical line, and those two alone would give it no width.
    for (const Vec2 corner : {bounds->min, bounds->max, Vec2(bounds->min.x, bounds->max.y),
                              Vec2(bounds->max.x, bounds->min.y)}) {
      const Vec2 at(pose.Apply({corner, 0}));
      // Starts from the first corner, as a zero Rect would draw the origin in.
      extent = extent ? Rect{glm::min(extent->min, at), glm::max(extent->max, at)} : Rect{at, at};
    }
  }
  return extent.value_or(Rect{});
}

Rect AreaOf(const Lettering& lettering) {
  const engine::Pose& pose = lettering.Owner()->WorldPose();
  return Rect::Around(Vec2(pose.position), lettering.size * glm::abs(Vec2(pose.scale)));
}

Rect Written(const engine::Text& text) {
  const Rect shown = Extent(*text.Owner());
  if (!text.wraps || text.ShownColor().a <= kFaintest) return shown;
  using enum engine::Text::Align;
  using enum engine::Text::Anchor;
  const Vec2 size = text.box;
  // The box's lower left corner, seen from the anchor: a left-aligned, top-anchored box of 400 by
  // 120 runs from (0, -120) to (400, 0).
  const Vec2 from{text.align == Left     ? 0
                  : text.align == Centre ? -size.x / 2
                                         : -size.x,
                  text.anchor == Bottom   ? 0
                  : text.anchor == Middle ? -size.y / 2
                                          : -size.y};
  const engine::Pose& pose = text.Owner()->WorldPose();
  const Vec2 a(pose.Apply({from, 0})), b(pose.Apply({from + size, 0}));
  const Rect room{glm::min(a, b), glm::max(a, b)};
  return shown.IsEmpty() ? room
                         : Rect{glm::min(shown.min, room.min), glm::max(shown.max, room.max)};
}

std::vector<Rect> LandmarksDownTo(float depth) {
  std::vector<Rect> found;
  for (const auto& landmark : engine::FindAll<Landmark>()) {
    const engine::GameObject& object = *landmark->Owner();
    // Greater z is deeper: at a depth of 100, a landmark at 116 stays and one at 117 is dropped.
    if (!object.IsActiveInScene() || object.Position().z > depth + kDepthBand) continue;
    const auto text = object.Get<engine::Text>();
    const Rect extent = text ? Written(*text) : Extent(object);
    if (!extent.IsEmpty()) found.push_back(extent);
  }
  return found;
}

}  // namespace game::kit
