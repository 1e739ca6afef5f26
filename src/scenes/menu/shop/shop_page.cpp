/*
 * Supplies the parts from which the shop's tabs build their pages: the page with its list and
 * foot, the rows, and what goes on a row. AddShopPage comes first, since the other builders
 * measure from the width and objects in the ShopPage it returns. FitList then needs a list whose
 * Shape is already known, and it relies on the list object being a child of the frame.
 */
#include "scenes/menu/shop/shop_page.h"

#include "engine/widgets/clip_rect.h"
#include "scenes/menu/scroll_mark.h"

namespace game::scenes {
namespace {

using kit::Align;
using kit::Object;
using kit::Vec2;

constexpr Vec2 kPlateSize{138, 66};
// Taken off a card's height and not added to the spacing, so rows stay exactly `spacing` apart.
constexpr float kRowGap = 12;
constexpr Vec2 kListAt{0, -8};

// Holds the work back until Start, so that it can read what the row was given after it was built.
class Dressing : public engine::Component {
 public:
  explicit Dressing(engine::Action dress) : dress_(std::move(dress)) {}

  void Start() override { dress_(); }

 private:
  engine::Action dress_;
};

}  // namespace

ShopPage AddShopPage(Object book, float width, const std::string& title, const std::string& motto) {
  const Object root = kit::Group(book, title, {12, 0});
  kit::Title(root, {.at = {0, 247}, .width = width, .text = title});
  kit::Typed(
      root,
      {.at = {width / 2, 273}, .text = motto, .align = Align::Right, .color = kit::kFadedInk});
  // The frame stands still and carries the clipping, while the list inside it is what gets moved.
  const Object frame = kit::Group(root, "List frame", kListAt);
  return {root, kit::Group(frame, "List"), kit::Group(root, "Foot", {0, -282}), width};
}

void FitList(const ShopPage& page, kit::Ref<KineticList> list) {
  const ListShape& shape = list->Shape();
  const Vec2 window(page.width + 2 * kit::kShadowRoom, shape.spacing * float(shape.shown));
  page.list->Parent()->Add<engine::ClipRect>(engine::Rect::Around({0, 0}, window));
  // Centre of the topmost visible slot. With a spacing of 100 and 4 rows shown, the window is 400
  // high and the slot is at 150, so the row's upper edge meets the window's at 200.
  const Vec2 topSlot(0, (window.y - shape.spacing) / 2);
  page.list->SetLocalPosition({topSlot - Vec2(shape.top), 0});
  // Hung on the root, outside the clipped frame, which is why kListAt has to be added again.
  AddScrollMark(page.root, kListAt + Vec2(page.width / 2 + 17, 0), window.y - kRowGap, list);
}

Object ShopRow(const ShopPage& page, float spacing) {
  // The tap area takes the full spacing, so the gap between two cards belongs to a row too.
  const Object row = kit::Pressable(page.list, {}, {page.width, spacing});
  kit::Card(kit::FaceOf(row), {.size = {page.width, spacing - kRowGap}});
  return row;
}

// The plate ends 20 short of the page's edge: at a width of 600 its centre is at 211 and its right
// side at 280. Coin::None gives a plain number with no coin beside it.
kit::Label AddPricePlate(Object face, const ShopPage& page, kit::Coin coin) {
  const Object plate = kit::Surface(
      face, "kit/plate_go", {.at = {(page.width - kPlateSize.x) / 2 - 20, 0}, .size = kPlateSize});
  if (coin == kit::Coin::None) return kit::Number(plate, {.size = 38, .color = kit::kCream});
  return kit::Price(plate, {.coin = coin, .size = 36, .color = kit::kCream})->amount;
}

std::pair<kit::Label, kit::Label> AddRowWording(Object face, const ShopPage& page, float left) {
  // Stops 12 short of the price plate. At a width of 600 and `left` of -150 the room is 280, so
  // the text ends at 130 and the plate begins at 142.
  const float room = page.width / 2 - kPlateSize.x - 32 - left;
  return {kit::Heading(face, {.at = {left, 18}, .size = 40, .width = room, .align = Align::Left}),
          kit::Typed(face, {.at = {left, -22}, .width = room, .align = Align::Left})};
}

Object AddRowGilding(Object face, const ShopPage& page, float spacing) {
  const Vec2 size(page.width, spacing - kRowGap);
  // One group around both layers, so a caller can switch them together.
  const Object gilding = kit::Group(face, "Gilding");
  kit::Stretched(gilding, {.size = size - 8.f, .color = kit::kGold})->opacity = 0.2f;
  kit::Highlight(gilding, {.size = size - 4.f});
  return gilding;
}

kit::Label AddStock(const ShopPage& page, int place, const engine::Sprite& icon) {
  constexpr float kPitch = 100;
  // On a page 600 wide, places 0, 1 and 2 come to 254, 154 and 54.
  const Object stock = kit::Group(page.foot, "Stock", {page.width / 2 - 46 - kPitch * place, 0});
  kit::Picture(stock, {.at = {-27, 0}, .size = Vec2(46), .sprite = icon});
  return kit::Number(stock, {.size = 32, .width = 48, .align = Align::Left});
}

void AddFootnote(const ShopPage& page, const std::string& text) {
  kit::Typed(page.foot,
             {.at = {-page.width / 2, 0}, .text = text, .width = page.width, .align = Align::Left});
}

void WhenFilled(Object row, engine::Action dress) { row->Add<Dressing>(std::move(dress)); }

}  // namespace game::scenes
