#include "engine/widgets/clip_rect.h"

namespace engine {

std::optional<Rect> ClipRect::Around(const GameObject& object) {
  // Rays ask this of every collider they meet, and a battle has no ClipRect.
  if (Roster().empty()) return std::nullopt;
  std::optional<Rect> visible;
  for (const GameObject* above = object.Parent().Get(); above; above = above->Parent().Get()) {
    const Ref<ClipRect> clip = above->Get<ClipRect>();
    if (!clip || !clip->IsLive()) continue;
    const Vec2 a = above->WorldPose().Apply({clip->rect.min, 0});
    const Vec2 b = above->WorldPose().Apply({clip->rect.max, 0});
    const Rect own{glm::min(a, b), glm::max(a, b)};
    visible = visible ? visible->Intersection(own) : own;
  }
  return visible;
}

}  // namespace engine
