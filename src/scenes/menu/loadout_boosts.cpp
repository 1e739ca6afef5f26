/*
 * Builds the boost part of a loadout page: a rack of slots at the top, a grid of offers in four
 * columns, and a panel for the selected offer with its two buttons. Everything is laid out on the
 * page's sheet and registered in the shared MissionArmory, whose BoostSlots and Boosts lists fill
 * up in building order. The selection panel comes last because it reads the front of Boosts. Looks
 * that depend on changing state are refreshed through the page's WhileOpen.
 */
#include <fmt/format.h>

#include "foundation/global.h"
#include "foundation/tables/boost_data.h"
#include "menus/shop/boost_item_controller.h"
#include "progression/loadout/loadout_buttons.h"
#include "scenes/menu/goods.h"
#include "scenes/menu/loadout_page.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Vec2;

constexpr int kOfferColumns = 4;
constexpr float kOfferSize = 88;
constexpr float kSlotSize = 84;

/// The middle of one of `count` equal columns.
float ColumnX(const LoadoutPage& page, int column, int count) {
  // On a page 800 wide, the four columns get -300, -100, 100 and 300. The added half picks a
  // column's middle and also keeps the division from being done in integers.
  return page.width * ((column + 0.5f) / count - 0.5f);
}

void AddSlot(const LoadoutPage& page, Object rack, int slot) {
  const Object control =
      kit::Pressable(rack, {ColumnX(page, slot, BoostData::kSlotCount), 0}, Vec2(kSlotSize));
  const auto button = page.Wire<UnequipBoost>(control);
  button->slot = slot;
  const Object face = kit::FaceOf(control);
  page.armory->BoostSlots.push_back(
      {.BoostTexture = kit::Picture(face, {.size = Vec2(kSlotSize)})});

  const Object price = kit::Well(face, {.at = {0, -34}, .size = {62, 28}});
  kit::Price(price, {.coin = kit::Coin::Gold,
                     .text = std::to_string(button->UnlockPrice()),
                     .size = 22,
                     .color = kit::kCream});
  // The price text above is written once, while building; only its visibility is refreshed. The
  // lambda outlives this call, so it captures the handle and the slot by copy.
  page.WhileOpen([=] { price->SetActive(!BoostData::GetBoostSlotUnlocked(slot)); });
}

/// A small plate on an offer's lower edge.
Object AddTab(Object face, const std::string& text, kit::Color color) {
  const Object tab = kit::Well(face, {.at = {-20, 30}, .size = {56, 28}});
  kit::Number(tab, {.text = text, .size = 22, .width = 48, .color = color});
  return tab;
}

void AddOffer(const LoadoutPage& page, int index) {
  const BoostInfo& info = kBoosts[index];
  // Offers 0 to 3 fill the upper row and the rest the lower one, so offer 5 stands in column 1 at
  // height 4. There are only two rows: a ninth offer would land on top of the fifth.
  const Vec2 at(ColumnX(page, index % kOfferColumns, kOfferColumns),
                index < kOfferColumns ? 94 : 4);
  const Object control = kit::Pressable(page.sheet, at, Vec2(kOfferSize));
  control->name = info.name;
  const auto button = page.Wire<BoostButton>(control);
  button->boostenum = info.boost;
  button->texture = BoostSprite(info.boost);

  const Object face = kit::FaceOf(control);
  const auto image = kit::Picture(face, {.size = Vec2(kOfferSize), .sprite = button->texture});
  const Object gilding = kit::Highlight(face, {.size = Vec2(kOfferSize - 8)});
  // Both tabs take the same spot on the face. The level tab shows only while the player's level is
  // under the offer's.
  const Object count = AddTab(face, "Owned", kit::kCream);
  const Object level = AddTab(face, fmt::format("Lv. {}", info.level), kit::kGold);
  // `info` is a reference, but [=] copies the BoostInfo behind it, so the refresh doesn't depend
  // on the reference.
  page.WhileOpen([=, armory = page.armory] {
    gilding->SetActive(armory->Selected().BoostEnum == info.boost);
    level->SetActive(Global::Lvl() < info.level);
  });
  page.armory->Boosts.push_back({.name = fmt::format("{}\n{}", info.name, info.effect),
                                 .BoostEnum = info.boost,
                                 .BoostTexture = button->texture,
                                 .Count = count,
                                 .Image = image,
                                 .PriceGold = BoostItemController::PriceOf(info.boost),
                                 .LvToUnlock = info.level});
}

void AddSelection(const LoadoutPage& page) {
  MissionArmory& armory = *page.armory;
  // Needs a non-empty Boosts. The reference holds only as long as nothing is added to that list,
  // which is why all entries go in before this call.
  const Boost& first = armory.Boosts.front();
  const Object box = kit::Inset(page.sheet, {.at = {0, -122}, .size = {page.width, 152}});
  const float left = -page.width / 2;
  armory.BoostPlaceHolder =
      kit::Picture(box, {.at = {left + 56, 0}, .size = Vec2(96), .sprite = first.BoostTexture});

  const float room = page.width - 122;
  // With a width of 700, `left` is -350, `room` 578 and `middle` 49. The text then starts 110 from
  // the left edge, clear of the picture that ends at 104, and stops 12 short of the right edge.
  const float middle = left + 110 + room / 2;
  armory.BoostDesc =
      kit::Paragraph(box, {.at = {middle, 38}, .box = {room, 56}, .text = first.name});
  // For a room of 578 each button is 283 wide, so that two of them and the gap of 10 take 576.
  const Vec2 size(room / 2 - 6, 68);
  const Object buttons = kit::Lineup(box, {middle, -33}, {size.x + 10, 0});
  armory.BuyButton = kit::Button(buttons, {.size = size, .label = "Buy", .coin = kit::Coin::Gold});
  armory.BoostPrice = kit::PriceOf(armory.BuyButton)->amount;
  page.Wire<BuyBoostButton>(armory.BuyButton);
  const Object equip = kit::Button(buttons, {.size = size, .label = "Equip"});
  page.Wire<EquipBoostButton>(equip);
  page.WhileOpen([plate = kit::PlateOf(equip), armory = page.armory] {
    plate->sprite = armory->Selected().GetCount() != 0 ? "kit/plate_go" : "kit/plate_steel";
  });
}

}  // namespace

void AddBoosts(const LoadoutPage& page) {
  page.Section(272, "Boosts");
  const Object rack = kit::Well(page.sheet, {.at = {0, 195}, .size = {page.width, 102}});
  for (int slot = 0; slot < BoostData::kSlotCount; ++slot) AddSlot(page, rack, slot);
  for (int i = 0; i < std::ssize(kBoosts); ++i) AddOffer(page, i);
  // These two entries carry no offer, only an enum and a sprite. They go in after the offers, so
  // an offer's index in Boosts equals its index in kBoosts.
  for (const BoostEnum blank : {BoostEnum::NOPE, BoostEnum::LOCK}) {
    page.armory->Boosts.push_back({.BoostEnum = blank, .BoostTexture = BoostSprite(blank)});
  }
  page.armory->Nope = BoostSprite(BoostEnum::NOPE);
  AddSelection(page);
}

}  // namespace game::scenes
