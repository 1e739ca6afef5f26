/*
 * Builds the shop's items tab, which sells bundles of grenades and medkits. Each bundle of the
 * controller is turned into an entry with one or two pictures and amounts, and the controller
 * makes its rows through the template given here. A row has two slots, and its wording is looked
 * up by its ID once it has been filled. The page starts switched off.
 */
#include <array>

#include "menus/shop/shop_controller.h"
#include "menus/shop/shop_item_controller.h"
#include "scenes/menu/shop/shop_page.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Vec2;

constexpr const char* kGrenade = "kit/grenade";
constexpr const char* kMedkit = "kit/medkit";

/// The name and the note of each bundle.
constexpr std::array<std::pair<const char*, const char*>, 8> kWording = {{
    {"Siege stores", "The best value."},
    {"Patrol pack", "A little of both."},
    {"Grenade crate", "Clears the track."},
    {"Field hospital", "For a long war."},
    {"Grenade belt", "For tight corners."},
    {"Medic's satchel", "Three more chances."},
    {"Grenade", "Pull pin, then throw."},
    {"Medkit", "Patches you up."},
}};

// A bundle of one kind uses only the first slot, and leaves the second without a picture and with
// an amount of 0. With 0 grenades and 3 medkits, the first slot shows the medkit and 3. A mixed
// bundle puts the grenades first.
ShopItemObject Picturing(const ShopItemController::Bundle& bundle) {
  if (bundle.grenades == 0) return {kMedkit, {}, bundle.medkits, 0, bundle.price};
  if (bundle.medkits == 0) return {kGrenade, {}, bundle.grenades, 0, bundle.price};
  return {kGrenade, kMedkit, bundle.grenades, bundle.medkits, bundle.price};
}

// The amount's tag is a child of the picture's object, so hiding that object hides the whole slot.
std::pair<kit::Ref<engine::SpriteRenderer>, kit::Label> AddItem(Object shelf) {
  const auto picture = kit::Picture(shelf, {.size = Vec2(84)});
  const Object tag = kit::Well(picture->Owner(), {.at = {12, -30}, .size = {56, 32}});
  return {picture, kit::Number(tag, {.color = kit::kCream})};
}

Object BuildRow(const ShopPage& page) {
  const Object row = ShopRow(page, kGoodsList.spacing);
  const Object face = kit::FaceOf(row);
  const auto item = row->Add<ShopItem>();
  item->ColorBg = AddRowGilding(face, page, kGoodsList.spacing);

  const Object shelf = kit::Lineup(face, {108 - page.width / 2, 2}, {90, 0});
  std::tie(item->ShopItemPlaceHolderFirst, item->ShopItemAmountFirst) = AddItem(shelf);
  std::tie(item->ShopItemPlaceHolderSecond, item->ShopItemAmountSecond) = AddItem(shelf);
  // Gives the item a handle on the entire second slot, which bundles of one kind have no use for.
  item->secondItem = item->ShopItemPlaceHolderSecond->Owner();
  item->Cost = AddPricePlate(face, page, kit::Coin::Gold);

  // The labels are created now, while the row is built, and kept in the callback. Only their text
  // waits for the ID.
  WhenFilled(row, [item, labels = AddRowWording(face, page, 218 - page.width / 2)] {
    // The wording goes by position, so kWording must keep the order of the bundles. An ID beyond
    // its eight entries makes at() throw instead of reading past the end.
    std::tie(labels.first->text, labels.second->text) = kWording.at(item->ID);
  });
  return row;
}

}  // namespace

void AddItemsTab(const MenuStage& stage, kit::Ref<ShopController> shop, const ShopPage& page) {
  const auto list = shop->shopItemController = page.list->Add<ShopItemController>();
  shop->ItemsMenu = page.root;
  list->popupController = stage.popups;
  list->upperBarcontroller = stage.upperBar;
  list->ClickSound = AddSound(shop->Owner(), "click");
  list->ShopItemTemplate = [page] { return BuildRow(page); };
  for (const auto& bundle : ShopItemController::kBundles) {
    list->shopItemObjects.push_back(Picturing(bundle));
  }
  // Only the first bundle is marked for the gilded background. This needs at least one bundle,
  // since front() on an empty list is undefined.
  list->shopItemObjects.front().BgColored = true;
  FitList(page, list);

  AddFootnote(page, "In stock");
  list->MedkitAmount = AddStock(page, 1, kGrenade);
  list->GranadeAmount = AddStock(page, 0, kMedkit);
  page.root->SetActive(false);
}

}  // namespace game::scenes
