#include "scenes/menu/stage.h"

#include "menus/button.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Vec2;

constexpr float kOverhangAt16By9 = 170;
/// How far beyond its room a book may reach, with its rings and its shadow.
constexpr float kSpill = 50;
constexpr float kDimmerOpacity = 0.62f;
constexpr float kFaintestDimmer = 0.05f;
/// How dark the desk's leather is under a pane's books.
constexpr float kCoverShade = 0.5f;

/// -1 for the left edge, 1 for the right and 0 for none.
float Outward(const BookSlide& slide) {
  if (slide.side == BookSlide::Side::None) return 0;
  return slide.side == BookSlide::Side::Left ? -1 : 1;
}

Vec2 OnThisScreen(const BookSlide& slide, Vec2 point) {
  return point + Vec2(Outward(slide) * kit::Overhang(), 0);
}

/// Tells in every frame how far a book is on its way out: 0 when open, 1 when put away.
class SlideWatcher : public engine::Component {
 public:
  SlideWatcher(Object book, const BookSlide& slide, std::function<void(float)> tell)
      : book_(book), slide_(slide), tell_(std::move(tell)) {}

  void OnEnable() override { Animate(); }
  void Animate() override {
    const Vec2 gone = Vec2(book_->Position()) - OnThisScreen(slide_, slide_.open);
    tell_(engine::Clamp01(glm::length(gone) / glm::distance(slide_.open, slide_.closed)));
  }

 private:
  Object book_;
  BookSlide slide_;
  std::function<void(float)> tell_;
};

}  // namespace

Object AddFade(Object pane) {
  const Object fade = kit::Dimmer(pane, kit::depth::kPaneDimmer, kDimmerOpacity);
  fade->SetActive(false);
  return fade;
}

Object AddCover(Object pane) {
  const Object cover = kit::Group(pane, "Cover", {}, kit::depth::kPaneDimmer);
  kit::Stretched(cover, {.size = kit::ScreenSize() + 2 * kSpill, .sprite = "kit/leather"});
  kit::Dimmer(cover, -1, kCoverShade);
  cover->SetActive(false);
  return cover;
}

SlidingBook AddBook(Object pane, const BookSlide& slide, float width) {
  const Vec2 size(width, kPaneHeight);
  const Vec2 middle(Outward(slide) * (kit::HalfWidth() - width / 2), -kit::kTopBarHeight / 2);
  const Vec2 offset = middle - OnThisScreen(slide, slide.open);
  const Object book = kit::Group(pane, "Book", OnThisScreen(slide, slide.closed));
  const Object content = kit::Group(book, "Content", offset);

  const Vec2 way = slide.closed - slide.open;
  const float needed = (slide.side == BookSlide::Side::None ? size.y : size.x) + kSpill;
  const Vec2 extra = glm::normalize(way) * std::max(0.f, needed - glm::length(way));
  book->Add<SlideWatcher>(book, slide, [=](float out) {
    content->SetLocalPosition({offset + extra * out, 0});
  });
  return {book, content, size};
}

float Widening(float narrow, float wide) {
  return engine::Lerp(narrow, wide, kit::Overhang() / kOverhangAt16By9);
}

void AddFollowingDimmer(Object pane, Object book, const BookSlide& slide) {
  const Object fade = AddFade(pane);
  pane->Add<SlideWatcher>(book, slide, [fade](float out) {
    const float opacity = kDimmerOpacity * (1 - out);
    fade->Get<engine::SpriteRenderer>()->opacity = opacity;
    fade->SetActive(opacity > kFaintestDimmer);
  });
}

void Bind(Object control, kit::Ref<engine::Component> target, engine::Task method) {
  const auto button = control->Add<Button>();
  button->control = target;
  button->methodToCall = method;
  // The control may well be hidden by its own tap.
  button->Click = AddSound(control->Root(), "click");
}

}  // namespace game::scenes
