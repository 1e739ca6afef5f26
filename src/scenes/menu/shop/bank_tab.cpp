/*
 * Builds the shop's bank tab, where each row sells a pack of gold or silver. The list controller
 * gets a function that makes a row and a list of pile sprites, one for each store key. A row is
 * laid out with empty labels, and its wording is completed once the list has filled it in. The
 * name and the sprite are both chosen from the row's number, so they have to follow the same cycle
 * of five.
 */
#include <array>

#include "menus/bank/bank_items_controller.h"
#include "menus/shop/shop_controller.h"
#include "scenes/menu/shop/packs.h"
#include "scenes/menu/shop/shop_page.h"

namespace game::scenes {
namespace {

using kit::Align;
using kit::Object;
using kit::Vec2;

// From the smallest to the largest, in step with the pile sprites 1 to 5.
constexpr std::array kHeaps = {"Handful", "Stack", "Heap", "Sack", "Chest"};

kit::Coin CoinOfRow(int row) {
  return row + 1 < BankItemsController::kFirstSilverRow ? kit::Coin::Gold : kit::Coin::Silver;
}

// Measures the label's text to size the line, so it must run after the text is set. The line
// reaches 5 past the words at either end.
void StrikeOut(kit::Label label) {
  const engine::Rect words = label->Bounds();
  kit::Stretched(
      label->Owner(),
      {.at = words.Centre(), .size = {words.Size().x + 10, 2}, .color = kit::kRed, .tilt = 4})
      ->opacity = 0.7f;
}

/// Beside the price where there is room, and over it where there is not.
Object AddBadge(Object face, float rowWidth, const char* text, kit::Color color) {
  constexpr float kRoomyRow = 780;
  const float right = rowWidth / 2;
  // In a row 800 wide the badge is centred at 400 - 270 = 130, level with the price. In one 700
  // wide it goes to 350 - 96 = 254, raised by 50, smaller and tilted.
  if (rowWidth >= kRoomyRow) return kit::Stamp(face, {{right - 270, 0}, {180, 56}, text, color});
  return kit::Stamp(face, {{right - 96, 50}, {160, 42}, text, color, 3});
}

Object BuildRow(const ShopPage& page, float spacing) {
  const Object row = ShopRow(page, spacing);
  const Object face = kit::FaceOf(row);
  const auto item = row->Add<BankItem>();
  item->BgColored = AddRowGilding(face, page, spacing);

  const Vec2 heap(100 - page.width / 2, 0);
  kit::Picture(face, {.at = heap, .size = Vec2(150), .sprite = "kit/rays", .color = kit::kGold});
  item->MoneyPlaceHolder = kit::Picture(face, {.at = heap, .size = {156, 132}});

  const float left = 200 - page.width / 2;
  const kit::Label name = kit::Typed(face, {.at = {left, 48}, .align = Align::Left});
  item->RealCurrency = kit::Heading(face, {.at = {left, 3}, .size = 66, .align = Align::Left});
  item->FakeCurrency = kit::Number(
      face, {.at = {left + 4, -46}, .size = 36, .align = Align::Left, .color = kit::kFadedInk});
  item->Cost = AddPricePlate(face, page, kit::Coin::None);

  // Both badges take the same place, so a row has room to show only one of them.
  item->BigSale = AddBadge(face, page.width, "Big sale", kit::kRed);
  item->MostPopular = AddBadge(face, page.width, "Most popular", kit::kNavy);
  AddReceipt(row, heap);

  // The ID and the old amount are not known while the row is being built, so the name and the
  // strike wait until it is filled.
  WhenFilled(row, [item, name] {
    const bool gold = CoinOfRow(item->ID) == kit::Coin::Gold;
    name->text = std::string(kHeaps[item->ID % kHeaps.size()]) + (gold ? " of gold" : " of silver");
    StrikeOut(item->FakeCurrency);
  });
  return row;
}

}  // namespace

void AddBankTab(const MenuStage& stage, kit::Ref<ShopController> shop, const ShopPage& page) {
  const auto list = shop->bankItemsController = page.list->Add<BankItemsController>();
  shop->BankMenu = page.root;
  list->upperBarcontroller = stage.upperBar;
  // The page and the spacing are captured by value, since the list keeps this function after
  // AddBankTab has returned.
  list->BankItemTemplate = [page, spacing = list->Shape().spacing] {
    return BuildRow(page, spacing);
  };
  for (int row = 0; row < std::ssize(BankItemsController::IAPKeys); ++row) {
    // Row 7, for example, gets pile 7 % 5 + 1 = 3, which matches its name, kHeaps[2], a heap.
    list->bankSprites.push_back(kit::PileSprite(CoinOfRow(row), row % int(kHeaps.size()) + 1));
  }
  FitList(page, list);
  AddFootnote(page, "Any pack also ends the advertisements.");
}

}  // namespace game::scenes
