/*
 * Measures what surrounds a tutorial control and prices the places where the hand and the note
 * could go. SightsAround gathers the words, pictures and colliders near the control, and TakeIn
 * widens the lit area over those that belong with it, marking them in the same list. The caller
 * sorts the sights into rects that are ruled out and rects that merely cost, from which Prices
 * offers positions to try and says what each would cover.
 */
#include "scenes/tutorial/surroundings.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/widgets/clip_rect.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "scenes/kit/landmarks.h"
#include "scenes/kit/measures.h"
#include "scenes/kit/space.h"

namespace game::scenes {
namespace {

using engine::Rect;
using engine::Vec2;

/// Bigger pictures are backdrops, and bigger colliders catch the taps of a whole page.
constexpr Vec2 kLargestSight{420, 300};

// An object counts as under itself, so the control's own picture and words are part of the lesson.
bool IsUnder(const engine::GameObject& object, const engine::GameObject& parent) {
  for (const engine::GameObject* up = &object; up; up = up->Parent().Get()) {
    if (up == &parent) return true;
  }
  return false;
}

bool IsWithin(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

bool Overlaps(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

/// A picture of the kit leaves room around itself for its shadow.
Rect Body(const Rect& picture) {
  const Vec2 size = picture.Size();
  // At most a quarter of the shorter side goes from each edge, so a small picture keeps at least
  // half its size: one 20 wide and 100 high loses no more than 5 a side.
  const float room = std::min(kit::kShadowRoom, std::min(size.x, size.y) / 4);
  return {picture.min + room, picture.max - room};
}

}  // namespace

// The object must have a BoxCollider. A mirrored object has a negative scale, and without the abs
// its rect would be inside out.
Rect AreaOf(const engine::GameObject& object) {
  const auto box = object.Get<engine::BoxCollider>();
  return Rect::Around(box->WorldCentre(), glm::abs(box->size * object.WorldPose().scale));
}

// One object may be listed several times, as word, picture and control.
std::vector<Sight> SightsAround(const engine::GameObject& control, const engine::GameObject& page) {
  const float depth = control.Position().z;
  const Rect screen = Rect::Around({}, kit::ScreenSize());
  std::vector<Sight> found;
  const auto add = [&](const engine::GameObject& object, Sight::Kind kind, Rect area) {
    if (object.GetLayer() != control.GetLayer() || IsUnder(object, page)) return;
    // Only what lies more than kDepthBand behind the control is dropped; a lower z passes whatever
    // the gap.
    if (object.Position().z > depth + kit::kDepthBand) return;
    if (const auto clip = engine::ClipRect::Around(object)) area = area.Intersection(*clip);
    area = area.Intersection(screen);
    // Judged after clipping, so by the part that shows. One long side is enough to drop a picture
    // or collider, but words stay at any size.
    const bool isLarge = area.Size().x >= kLargestSight.x || area.Size().y >= kLargestSight.y;
    if (area.IsEmpty() || (isLarge && kind != Sight::Word)) return;
    found.push_back({kind, area, IsUnder(object, control)});
  };
  for (const auto& text : engine::FindAll<engine::Text>())
    add(*text->Owner(), Sight::Word, kit::Written(*text));
  for (const auto& lettering : engine::FindAll<kit::Lettering>())
    add(*lettering->Owner(), Sight::Word, kit::AreaOf(*lettering));
  for (const auto& sprite : engine::FindAll<engine::SpriteRenderer>())
    add(*sprite->Owner(), Sight::Picture, Body(kit::Extent(*sprite->Owner())));
  for (const auto& box : engine::FindAll<engine::BoxCollider>()) {
    if (box->Owner() != &control) add(*box->Owner(), Sight::Control, AreaOf(*box->Owner()));
  }
  return found;
}

Rect TakeIn(Rect area, float halo, std::vector<Sight>& sights) {
  // Growing may bring in reach a sight that was already passed over, hence another round until
  // nothing changes. It ends because a sight once taken in lies within the area and cannot grow it
  // again.
  for (bool grew = true; grew;) {
    grew = false;
    for (const Sight& sight : sights) {
      if (sight.kind == Sight::Control || IsWithin(sight.area, area)) continue;
      // With a halo of 8, a word that starts 6 beyond the edge is taken in, while a picture there
      // must overlap the area itself.
      const float reach = sight.kind == Sight::Word ? halo : 0;
      if (Overlaps({area.min - reach, area.max + reach}, sight.area)) {
        area = {glm::min(area.min, sight.area.min), glm::max(area.max, sight.area.max)};
        grew = true;
      }
    }
  }
  // Controls never widen the area, but those that ended up inside it are marked too. The |= keeps
  // the mark of the control's own children that lie outside.
  for (Sight& sight : sights) sight.isOfLesson |= IsWithin(sight.area, area);
  return area;
}

Prices Prices::With(const Rect& ruledOut) const {
  Prices more = *this;
  more.ruledOut_.push_back(ruledOut);
  return more;
}

// Keeps only what meets the band, so that pricing many places along one row skips the rest. A
// place inside the band costs the same either way.
Prices Prices::Across(const Rect& band) const {
  const auto across = [&](const std::vector<Rect>& all) {
    std::vector<Rect> some;
    std::ranges::copy_if(all, std::back_inserter(some), [&](const Rect& r) {
      return r.max.y > band.min.y && r.min.y < band.max.y && r.max.x > band.min.x &&
             r.min.x < band.max.x;
    });
    return some;
  };
  return {screen_, across(ruledOut_), across(around_)};
}

float Prices::Of(const Rect& place, float enough) const {
  if (!IsWithin(place, screen_)) return kRuledOut;
  float cost = 0;
  for (const Rect& out : ruledOut_) {
    if (Overlaps(place, out)) cost += kRuledOut;
  }
  for (const Rect& other : around_) {
    // Once the cost exceeds `enough` the place has lost, and the sum returned is only a lower
    // bound.
    if (cost > enough) break;
    const Rect covered = place.Intersection(other);
    if (!covered.IsEmpty()) cost += kCoversWord + covered.Size().x * covered.Size().y;
  }
  return cost;
}

// Order counts: the same rects listed differently compare as unequal, which merely leads the Guide
// to search again.
bool Prices::operator==(const Prices& other) const {
  const auto same = [](const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; };
  return same(screen_, other.screen_) && std::ranges::equal(ruledOut_, other.ruledOut_, same) &&
         std::ranges::equal(around_, other.around_, same);
}

// Positions along `axis` that keep the shape on the screen. For a screen from -100 to 100, a shape
// from -30 to 30 and a step of 20, they run from -70 to 70. A shape too big for the screen still
// gets one stop, which Of then rules out.
std::vector<float> Prices::Stops(const Rect& shape, int axis, float step) const {
  const float first = screen_.min[axis] - shape.min[axis];
  const float last = screen_.max[axis] - shape.max[axis];
  std::vector<float> stops;
  for (float at = first; at <= last; at += step) stops.push_back(at);
  stops.push_back(last);
  constexpr float kApart = 0.5f;
  for (const auto* things : {&ruledOut_, &around_}) {
    for (const Rect& thing : *things) {
      // Also tries just before and just after each thing, where a coarse step might miss a narrow
      // gap. In that example a thing from 0 to 10 adds -30.5 and 40.5.
      for (const float at : {thing.min[axis] - shape.max[axis] - kApart,
                             thing.max[axis] - shape.min[axis] + kApart}) {
        if (at >= first && at <= last) stops.push_back(at);
      }
    }
  }
  // unique drops only neighbours that are equal, so the sort must come first; `last` is often
  // there twice.
  std::ranges::sort(stops);
  stops.erase(std::ranges::unique(stops).begin(), stops.end());
  return stops;
}

}  // namespace game::scenes
