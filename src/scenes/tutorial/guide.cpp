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
constexpr float kHandLength = 120;
constexpr Vec2 kNoteSize{720, 124};
/// The note keeps to the half of the screen that the control is not in.
constexpr float kHighNote = 240;
constexpr float kLowNote = -300;
constexpr float kHighControl = 30;

Rect AreaOf(const engine::GameObject& control) {
  const auto box = control.Get<engine::BoxCollider>();
  return Rect::Around(box->WorldCentre(), glm::abs(box->size * control.WorldPose().scale));
}

void PutAt(Object object, Vec2 at) { object->SetLocalPosition({at, 0}); }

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
  shield_->OpenAt({});
  directions_->SetActive(false);
  LightUp({});
}

void Guide::Teach(const Lesson& lesson, Object control) {
  control_ = control;
  const Rect area = AreaOf(*control);
  shield_->OpenAt(area);
  directions_->SetActive(true);

  const Rect hole{area.min - kHalo, area.max + kHalo};
  const Vec2 middle = hole.Centre();
  LightUp(hole);
  PutAt(ring_->Owner(), middle);
  ring_->size = hole.Size() + 2 * kit::kShadowRoom;

  const bool fitsBelow = area.min.y - kHandLength > -kit::kHalfHeight;
  PutAt(hand_, {middle.x, fitsBelow ? area.min.y + kHalo : area.max.y - kHalo});
  hand_->SetLocalEuler({0, 0, fitsBelow ? 0 : 180});

  PutAt(note_.card, {0, middle.y > kHighControl ? kLowNote : kHighNote});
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
