#include "scenes/tutorial/guide.h"

#include "engine/input/input.h"
#include "engine/input/pointer_notices.h"
#include "mission/input/tap_shield.h"
#include "scenes/kit/kit.h"

namespace game::scenes {
namespace {

using engine::Rect;
using kit::Object;
using kit::Vec2;

constexpr float kShadeOpacity = 0.58f;
/// The light reaches this far around the control.
constexpr float kHalo = 8;
constexpr Vec2 kNoteSize{720, 124};
/// Where the note goes when nothing is in its way: high, or low when the control is high.
constexpr float kHighNote = 240;
constexpr float kLowNote = -300;
constexpr float kHighControl = 30;
/// The steps in which the note looks for a clear place, and how far it keeps from the edges.
constexpr Vec2 kNoteStep{32, 20};
constexpr float kMargin = 6;
/// How far the hand bobs back from its fingertip.
constexpr float kBob = 18;
/// The hand's turns, in the order in which they are tried: from below, above, right and left.
constexpr std::array<float, 4> kHandTilts = {0, 180, 90, -90};
/// Bigger colliders catch the taps of a page, and are no control.
constexpr Vec2 kLargestControl{420, 300};
/// The note's sizes, tried in turn: the smallest keeps its words 16 pixels high at 720.
constexpr std::array<float, 3> kNoteScales = {1, 0.85f, 0.75f};
/// Covering a landmark, the control or the hand is never chosen while another place is clear.
constexpr float kCovers = 1e9f;
/// What a step away from the note's usual place costs, against the area of words that it covers.
constexpr float kWandering = 0.5f;
constexpr float kSteadiness = 200;

Rect AreaOf(const engine::GameObject& control) {
  const auto box = control.Get<engine::BoxCollider>();
  return Rect::Around(box->WorldCentre(), glm::abs(box->size * control.WorldPose().scale));
}

void PutAt(Object object, Vec2 at) { object->SetLocalPosition({at, 0}); }

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }
Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

float Overlap(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.IsEmpty() ? 0 : both.Size().x * both.Size().y;
}

bool IsWithin(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

/// What the hand covers, turned `tilt` degrees about its fingertip, which is at the origin, as it
/// bobs.
Rect HandArea(const Rect& upright, float tilt) {
  const Rect reach{upright.min - Vec2(0, kBob), upright.max};
  const engine::Quat turn = engine::Euler({0, 0, tilt});
  std::optional<Rect> area;
  for (const Vec2 corner :
       {reach.min, reach.max, Vec2(reach.min.x, reach.max.y), Vec2(reach.max.x, reach.min.y)}) {
    const Vec2 at(turn * engine::Vec3(corner, 0));
    area = area ? Rect{glm::min(area->min, at), glm::max(area->max, at)} : Rect{at, at};
  }
  return *area;
}

/// Where the fingertip of a hand turned `tilt` degrees stands for the hand to touch the rim of
/// `area`, its picture reaching `overhang` beyond the fingertip.
Vec2 Fingertip(const Rect& area, float tilt, float overhang) {
  const Vec2 pointing(engine::Euler({0, 0, tilt}) * engine::Vec3(0, 1, 0));
  const Vec2 half = area.Size() / 2.f;
  const float toRim = std::min(std::abs(pointing.x) > 1e-3f ? half.x / std::abs(pointing.x) : 1e9f,
                               std::abs(pointing.y) > 1e-3f ? half.y / std::abs(pointing.y) : 1e9f);
  return area.Centre() - pointing * (toRim + overhang);
}

bool IsUnder(const engine::GameObject& object, const engine::GameObject& parent) {
  for (const engine::GameObject* up = &object; up; up = up->Parent().Get()) {
    if (up == &parent) return true;
  }
  return false;
}

/// What a player reads or taps that is shown no deeper than `depth`, but for `control` and the
/// tutorial itself. Sheets that catch the taps of a whole page are left out.
std::vector<Rect> WordsAndControlsAround(const engine::GameObject& control,
                                         const engine::GameObject& page, float depth) {
  std::vector<Rect> found;
  const auto add = [&](const engine::GameObject& object, Rect area) {
    if (object.Position().z > depth + kit::kDepthBand || area.IsEmpty()) return;
    if (IsUnder(object, control) || IsUnder(object, page)) return;
    found.push_back(area);
  };
  for (const auto& text : engine::FindAll<engine::Text>())
    add(*text->Owner(), kit::Extent(*text->Owner()));
  for (const auto& box : engine::FindAll<engine::BoxCollider>()) {
    const Rect area = AreaOf(*box->Owner());
    if (area.Size().x < kLargestControl.x && area.Size().y < kLargestControl.y)
      add(*box->Owner(), area);
  }
  return found;
}

}  // namespace

SergeantsNote AddSergeantsNote(Object parent) {
  const Object card = kit::Card(parent, {.size = kNoteSize});
  const Object print = kit::Photograph(card, {.at = {-292, 4}, .size = {112, 132}, .tilt = 4});
  kit::Picture(print, {.size = {94, 114}, .sprite = "pictures/portrait_mercenary_5"});
  return {card,
          kit::Heading(card, {.at = {-216, 32},
                              .size = 40,
                              .width = 550,
                              .align = kit::Align::Left,
                              .color = kit::kRed}),
          kit::Paragraph(card, {.at = {60, -24}, .box = {552, 60}, .size = 24})};
}

Object Guide::AddPage(Object parent, std::vector<Lesson> lessons, std::function<bool()> isBusy) {
  const Object page = kit::Group(parent, "Tutorial page");
  page->SetActive(false);
  const auto guide = page->Add<Guide>();
  guide->lessons_ = std::move(lessons);
  guide->isBusy_ = std::move(isBusy);
  guide->Dress();
  return page;
}

void Guide::Dress() {
  shield_ = Owner()->Add<TapShield>();
  for (auto& shade : shades_) {
    shade = kit::Stretched(Owner(), {.size = Vec2(1), .color = kit::kSoot});
    shade->opacity = kShadeOpacity;
  }
  directions_ = kit::Group(Owner(), "Directions");
  ring_ = kit::Highlight(directions_, {})->Get<engine::SpriteRenderer>();
  note_ = AddSergeantsNote(directions_);
  hand_ = kit::Pointer(directions_, {});
}

void Guide::OnEnable() {
  wasPressedOnControl_ = false;
  Wait();
}

void Guide::Animate() {
  ShutOutStrayPress();
  if (isBusy_ && isBusy_()) return Wait();
  for (const Lesson& lesson : lessons_) {
    if (const Object control = lesson.control()) return Teach(lesson, control);
  }
  Wait();
}

void Guide::Wait() {
  control_ = {};
  arranged_.reset();
  shield_->OpenAt({});
  directions_->SetActive(false);
  LightUp({});
}

void Guide::Teach(const Lesson& lesson, Object control) {
  if (control != control_) arranged_.reset();
  control_ = control;
  const Rect area = AreaOf(*control);
  shield_->OpenAt(area);
  directions_->SetActive(true);

  const Rect hole{area.min - kHalo, area.max + kHalo};
  const Vec2 middle = hole.Centre();
  LightUp(hole);
  PutAt(ring_->Owner(), middle);
  ring_->size = hole.Size() + 2 * kit::kShadowRoom;

  const float depth = control->Position().z;
  const std::vector<Rect> landmarks = kit::LandmarksDownTo(depth);
  const std::vector<Rect> others = WordsAndControlsAround(*control, *Owner(), depth);
  const Rect screen = Grown(Rect::Around({}, kit::ScreenSize()), -kMargin);
  // Covering a landmark or the control rules a place out; fewer other words covered is better.
  const auto cost = [&](const Rect& place, const Rect& keepClear) {
    if (!IsWithin(place, screen)) return kCovers;
    float cost = Overlap(place, keepClear) > 0 ? kCovers : 0;
    for (const Rect& landmark : landmarks) cost += Overlap(place, landmark) > 0 ? kCovers : 0;
    for (const Rect& other : others) cost += Overlap(place, other);
    return cost;
  };
  const Rect lit = Grown(hole, kit::kShadowRoom);
  const Rect rim = Grown(area, -2);
  const Rect upright = hand_->GetInChildren<engine::SpriteRenderer>()->Bounds();
  const float lastScale = note_.card->LocalScale().x;
  const Rect fullNote = Moved(kit::Extent(*note_.card), -Vec2(note_.card->Position()));
  const Vec2 usual{0, middle.y > kHighControl ? kLowNote : kHighNote};

  // Each way for the hand to point, with the best place for the note beside it. The fingertip
  // rests on the control's rim. Only where the note finds no room does it shrink.
  std::optional<Arrangement> best;
  for (const float scale : kNoteScales) {
    if (best && best->price < kCovers) break;
    const Rect noteShape{fullNote.min * scale / lastScale, fullNote.max * scale / lastScale};
    const Vec2 reach = kit::ScreenSize() / 2.f - kMargin - noteShape.Size() / 2.f - 1.f;
    for (const float tilt : kHandTilts) {
      const Vec2 tip = Fingertip(area, tilt, upright.max.y);
      const Rect hand = Moved(HandArea(upright, tilt), tip);
      const float handCost = cost(hand, rim);
      const auto price = [&](Vec2 place) {
        const Rect note = Moved(noteShape, place);
        return handCost + cost(note, lit) + (Overlap(note, hand) > 0 ? kCovers : 0) +
               glm::length(place - usual) * kWandering;
      };
      const auto consider = [&](Vec2 place, float bonus = 0) {
        if (const float p = price(place) - bonus; !best || p < best->price) {
          best = {p, tilt, scale, tip, place};
        }
      };
      // What stood last frame is kept while it is about as good, so that nothing jitters.
      if (arranged_ && arranged_->tilt == tilt && arranged_->scale == scale) {
        consider(arranged_->note, kSteadiness);
      }
      consider(usual);
      for (float y = -reach.y; y <= reach.y; y += kNoteStep.y) {
        for (float x = -reach.x; x <= reach.x; x += kNoteStep.x) consider({x, y});
      }
    }
  }
  arranged_ = best;
  PutAt(hand_, best->fingertip);
  hand_->SetLocalEuler({0, 0, best->tilt});
  PutAt(note_.card, best->note);
  note_.card->SetLocalScale({best->scale, best->scale, 1});
  note_.title->text = lesson.title;
  note_.text->text = lesson.text;
}

void Guide::LightUp(Rect hole) {
  const Vec2 far = kit::ScreenSize();
  const std::array<Rect, 4> around = {{{-far, {hole.min.x, far.y}},
                                       {{hole.max.x, -far.y}, far},
                                       {{hole.min.x, -far.y}, {hole.max.x, hole.min.y}},
                                       {{hole.min.x, hole.max.y}, {hole.max.x, far.y}}}};
  for (size_t i = 0; i < around.size(); ++i) {
    PutAt(shades_[i]->Owner(), around[i].Centre());
    shades_[i]->size = around[i].Size();
    shades_[i]->Owner()->SetActive(!around[i].IsEmpty());
  }
}

// A finger that slid onto the control would work it without turning the page, for a tap lands
// where it is lifted and a Button only where it also began.
void Guide::ShutOutStrayPress() {
  const auto& pointer = engine::input::Pointer();
  if (pointer.pressed) {
    wasPressedOnControl_ = control_ && engine::ObjectAt(pointer.position) == control_;
  }
  shield_->isShut = pointer.held && !wasPressedOnControl_;
}

}  // namespace game::scenes
