#include "scenes/tutorial/guide.h"

#include "engine/input/input.h"
#include "engine/input/pointer_notices.h"
#include "mission/input/tap_shield.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorial/surroundings.h"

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
/// The note's sizes, tried in turn: the smallest keeps its words 16 pixels high at 720.
constexpr std::array<float, 3> kNoteScales = {1, 0.85f, 0.75f};
/// What a step away from the note's usual place costs, against the area of words that it covers.
constexpr float kWandering = 0.5f;
constexpr float kSteadiness = 200;

void PutAt(Object object, Vec2 at) { object->SetLocalPosition({at, 0}); }

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }
Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

bool Overlaps(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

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

  std::vector<Sight> sights = SightsAround(*control, *Owner());
  const Rect hole = Grown(TakeIn(area, kHalo, sights), kHalo);
  LightUp(hole);
  PutAt(ring_->Owner(), hole.Centre());
  ring_->size = hole.Size() + 2 * kit::kShadowRoom;

  // The landmarks, and what is the lesson's beyond the control, are never covered; of the words
  // and controls around, the fewer the better.
  std::vector<Rect> ruledOut = kit::LandmarksDownTo(control->Position().z);
  std::vector<Rect> around;
  for (const Sight& sight : sights) {
    if (sight.isOfLesson && !IsWithin(sight.area, area)) ruledOut.push_back(sight.area);
    if (!sight.isOfLesson && sight.kind != Sight::Picture) around.push_back(sight.area);
  }
  Arrange(area, hole,
          Prices(Grown(Rect::Around({}, kit::ScreenSize()), -kMargin), std::move(ruledOut),
                 std::move(around)));
  note_.title->text = lesson.title;
  note_.text->text = lesson.text;
}

// Each way for the hand to point, with the best place for the note beside it. The fingertip rests
// on the control's rim. Only where the note finds no room does it shrink.
void Guide::Arrange(const Rect& area, const Rect& hole, const Prices& prices) {
  // While nothing moves, what stands is still the best, and the search is costly.
  const bool isUnchanged = arranged_ && arranged_->area.min == area.min &&
                           arranged_->area.max == area.max && arranged_->prices == prices;
  if (isUnchanged) return;
  const Prices forNote = prices.With(Grown(hole, kit::kShadowRoom));
  const Prices forHand = prices.With(Grown(area, -2));
  const Rect upright = hand_->GetInChildren<engine::SpriteRenderer>()->Bounds();
  std::array<Vec2, kHandTilts.size()> tips;
  std::array<Rect, kHandTilts.size()> hands;
  std::array<float, kHandTilts.size()> handPrices;
  for (size_t way = 0; way < kHandTilts.size(); ++way) {
    tips[way] = Fingertip(area, kHandTilts[way], upright.max.y);
    hands[way] = Moved(HandArea(upright, kHandTilts[way]), tips[way]);
    handPrices[way] = forHand.Of(hands[way]);
  }
  const float cheapestHand = std::ranges::min(handPrices);
  const float lastScale = note_.card->LocalScale().x;
  const Rect fullNote = Moved(kit::Extent(*note_.card), -Vec2(note_.card->Position()));
  const Vec2 usual{0, hole.Centre().y > kHighControl ? kLowNote : kHighNote};

  std::optional<Arrangement> best;
  for (const float scale : kNoteScales) {
    if (best && best->price - best->handPrice < Prices::kCoversWord) break;
    const Rect shape{fullNote.min * scale / lastScale, fullNote.max * scale / lastScale};
    const auto consider = [&](const Prices& notePrices, Vec2 place, bool stood = false) {
      const Rect note = Moved(shape, place);
      const float wandering = glm::length(place - usual) * kWandering;
      const float enough =
          best ? best->price - cheapestHand + kSteadiness - wandering : Prices::kRuledOut;
      const float notePrice = notePrices.Of(note, enough) + wandering;
      for (size_t way = 0; way < kHandTilts.size(); ++way) {
        float price = handPrices[way] + notePrice;
        if (Overlaps(note, hands[way])) price += Prices::kRuledOut;
        if (stood && arranged_->tilt == kHandTilts[way]) price -= kSteadiness;
        if (!best || price < best->price) {
          best = {price, handPrices[way], kHandTilts[way], scale, tips[way], place, area, prices};
        }
      }
    };
    // What stood last frame is kept while it is about as good, so that nothing jitters.
    if (arranged_ && arranged_->scale == scale) consider(forNote, arranged_->note, true);
    consider(forNote, usual);
    for (const float y : forNote.Stops(shape, 1, kNoteStep.y)) {
      const Rect row{{-kit::ScreenSize().x, y + shape.min.y},
                     {kit::ScreenSize().x, y + shape.max.y}};
      const Prices across = forNote.Across(row);
      for (const float x : across.Stops(shape, 0, kNoteStep.x)) consider(across, {x, y});
    }
  }
  arranged_ = best;
  PutAt(hand_, best->fingertip);
  hand_->SetLocalEuler({0, 0, best->tilt});
  PutAt(note_.card, best->note);
  note_.card->SetLocalScale({best->scale, best->scale, 1});
}

void Guide::LightUp(Rect hole) {
  lit_ = hole;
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
