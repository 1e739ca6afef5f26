/*
 * Makes a drop-down field and the list it opens. A tap on the field lets ListOpener build the list
 * from the options that the engine::Dropdown has at that moment. CellPicker turns a press into a
 * cell with Grid, writes the choice to the Dropdown and destroys the list, while ListDismisser
 * destroys it without a choice. The picker and the scroll view share one frame and one content, so
 * a finger that moves too far gives up its choice.
 */
#include "scenes/kit/lists.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/kit/kit.h"

namespace game::kit {
namespace {

constexpr float kRowHeight = kSmallestTarget;
/// The half row shows that there is more.
constexpr float kRowsInView = 4.5f;
constexpr float kListRim = 16;
constexpr float kListLift = -5;
constexpr float kBarRoom = 22;
/// A finger that moves further than this scrolls, and chooses nothing.
constexpr float kTapSlack = 14;
constexpr float kThumbLength = 70;

/// Where the cells are, in the space of the list's content, whose origin is its top middle.
struct Grid {
  int count;
  // At least 1, as rows are found by dividing by it.
  int columns;
  Vec2 cell;

  // Rounds up, so 7 cells in 3 columns take 3 rows.
  Vec2 Size() const { return cell * Vec2(columns, (count + columns - 1) / columns); }

  Vec2 CentreOf(int index) const {
    // In 3 columns, index 5 is in column 2 of row 1: one cell right of the middle, and one and a
    // half below the top.
    return cell * Vec2(index % columns - (columns - 1) / 2.f, -(index / columns) - 0.5f);
  }

  std::optional<int> IndexAt(Vec2 point) const {
    const int column = std::clamp(int((point.x + Size().x / 2) / cell.x), 0, columns - 1);
    // The column is clamped but the row is not: with 7 cells in 3 columns, the second place of the
    // third row gives 7, which is no cell.
    const int index = int(-point.y / cell.y) * columns + column;
    return index >= 0 && index < count ? std::optional(index) : std::nullopt;
  }
};

/// Lies beside the list's scroll view, and turns a press that does not scroll into a choice.
class CellPicker : public engine::Component {
 public:
  Ref<engine::Dropdown> dropdown;
  Object list;
  Object content;
  Object mark;
  Grid grid{};

  void OnPress() override {
    // Kept in the frame's space, because the content moves along with the finger as it scrolls.
    pressedAt_ = PointerIn(Owner());
    pressed_ = grid.IndexAt(PointerIn(content));
    Mark();
  }

  void OnDrag() override {
    // Only the next press sets it again, even if the finger comes back.
    if (glm::distance(PointerIn(Owner()), pressedAt_) > kTapSlack) pressed_.reset();
    Mark();
  }

  void OnReleaseOver() override {
    // The finger may have moved since the last drag, so the slack is tested once more.
    OnDrag();
    if (!pressed_) return;
    dropdown->SetValue(*pressed_);
    engine::Destroy(list);
  }

  void Mark() { mark->SetLocalPosition({grid.CentreOf(pressed_.value_or(dropdown->Value())), 0}); }

 private:
  static Vec2 PointerIn(Object object) {
    const auto camera = engine::Camera::Seeing(object->GetLayer());
    return object->WorldPose().Unapply(
        camera->ScreenToWorld({engine::input::Pointer().position, 0}));
  }

  Vec2 pressedAt_{0};
  // Empty when no cell is pressed; the mark then lies on the dropdown's current value.
  std::optional<int> pressed_;
};

class ListDismisser : public engine::Component {
 public:
  void OnReleaseOver() override { engine::Destroy(Owner()->Parent()); }
};

class ListOpener : public engine::Component {
 public:
  explicit ListOpener(const DropdownOptions& options) : options_(options) {}

  void OnReleaseOver() override {
    engine::Build([this] { BuildList(Owner()->Get<engine::Dropdown>()); });
  }

 private:
  void BuildList(Ref<engine::Dropdown> dropdown) const {
    const Grid grid{
        int(dropdown->options.size()), options_.columns, {options_.cellWidth, kRowHeight}};
    const Vec2 view = glm::min(grid.Size(), Vec2(grid.Size().x, kRowsInView * kRowHeight));
    const bool scrolls = view.y < grid.Size().y;
    const Vec2 size = view + 2 * kListRim + Vec2(scrolls ? kBarRoom : 0, 0);

    // A sibling of the field, so that options_.at and listX are in the same space for both.
    const Object list = Group(Owner()->Parent(), "Drop-down list", {}, kListLift);
    Dimmer(list, 1, 0.3f)->Add<ListDismisser>();
    Highlight(list, {.at = options_.at, .size = options_.size});
    const float y = options_.at.y - (options_.size.y + size.y) / 2 - 4;
    const Object card = CatchTaps(Card(list, {.at = {options_.listX, y}, .size = size}), size);
    const Object frame = Tappable(ListFrame(card, {scrolls ? -kBarRoom / 2 : 0, 0}, view), view);

    const auto picker = frame->Add<CellPicker>();
    picker->dropdown = dropdown;
    picker->list = list;
    picker->grid = grid;
    // Reads the fields set above, and sets the content that the scroll view needs below.
    AddCells(*picker);

    const auto scroll = frame->Add<engine::ScrollView>();
    scroll->content = picker->content;
    // The content's origin is its top: a view of 450 on cells 1000 high runs from 225, with the
    // tops level, to 775, with the bottoms level.
    scroll->lowest = view.y / 2;
    scroll->highest = grid.Size().y - view.y / 2;
    // Brings the chosen cell to the middle of the view, as far as the ends allow.
    const float chosenY = -grid.CentreOf(dropdown->Value()).y;
    scroll->content->SetLocalPosition({0, std::clamp(chosenY, scroll->lowest, scroll->highest), 0});
    // Without scrolling, lowest equals highest, and the bar's share would divide by zero.
    if (!scrolls) return;
    ScrollBar(card, {size.x / 2 - kListRim - 5, 0}, view.y, [scroll] {
      return (scroll->content->LocalPosition().y - scroll->lowest) /
             (scroll->highest - scroll->lowest);
    });
  }

  static void AddCells(CellPicker& picker) {
    const Grid& grid = picker.grid;
    const Object content = picker.content = Group(picker.Owner(), "Cells");
    for (int i = 0; i < grid.count; ++i)
      Inset(content, {.at = grid.CentreOf(i), .size = grid.cell - 6.f});
    // Made between the insets and the words, so it covers a cell but not its wording.
    picker.mark = Surface(content, "kit/plate_brass", {.size = grid.cell - 6.f});
    picker.Mark();
    for (int i = 0; i < grid.count; ++i) {
      const std::string& option = picker.dropdown->options[i];
      Number(content, {.at = grid.CentreOf(i), .text = option.empty() ? "-" : option, .size = 36});
    }
  }

  // A copy, since the list is built on later taps.
  DropdownOptions options_;
};

}  // namespace

Ref<engine::Dropdown> Dropdown(Object parent, const DropdownOptions& options) {
  const Object field = Pressable(parent, options.at, options.size);
  const Object face = FaceOf(field);
  const float arrowRoom = options.size.y - 14;
  const Vec2 arrowAt = {(options.size.x - options.size.y) / 2, 0};
  Card(face, {.size = options.size});
  Picture(face, {.at = arrowAt, .size = Vec2(arrowRoom), .sprite = "kit/disc"});
  Picture(face, {.at = arrowAt, .size = Vec2(arrowRoom * 0.6f), .sprite = "kit/arrow_down"});

  const auto dropdown = field->Add<engine::Dropdown>();
  dropdown->caption = Heading(face, {.at = {-arrowRoom / 2, 0}, .size = 48});
  field->Add<ListOpener>(options);
  return dropdown;
}

Object ScrollBar(Object parent, Vec2 at, float length, std::function<float()> share) {
  const Object bar = Group(parent, "Scroll bar", at);
  Stretched(bar, {.size = {4, length}, .color = kFadedInk})->opacity = 0.4f;
  const Object thumb = Stretched(bar, {.size = {10, kThumbLength}, .color = kRed})->Owner();
  EveryFrame(thumb, [=] {
    // A share of 0 is the top: with a length of 300, the thumb's middle goes from 115 down to
    // -115, which keeps its ends on the bar.
    thumb->SetLocalPosition({0, (0.5f - share()) * (length - kThumbLength), 0});
  });
  return bar;
}

}  // namespace game::kit
