/*
 * Puts the shop together: a pane with its controller, an album with three tabs on the left and
 * their pages on the right, and the bonus panel. It also adds the ways in from the start screen
 * and from the top bar's counters. The ShopController is made first, because tabs, pages and panel
 * are all given a reference to it.
 */
#include "menus/bank/bank_items_controller.h"
#include "menus/shop/shop_buttons.h"
#include "scenes/menu/album.h"
#include "scenes/menu/panes.h"
#include "scenes/menu/shop/packs.h"
#include "scenes/menu/shop/shop_page.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Ref;
using kit::Vec2;

Object AddTab(Ref<ShopController> shop, const Album& album, ShopEnum tab, const char* name,
              const engine::Sprite& icon) {
  const Vec2 size(album.coverWidth - 14, 184);
  // The tab's number sets its height: 0 is at 204, 1 in the middle and 2 at -204. Cards 184 high
  // leave 20 between them.
  const Object control = kit::Pressable(album.cover, {0, 204 - 204 * int(tab)}, size);
  control->name = name;
  const auto button = control->Add<ShopEnumButton>();
  button->shopcontroller = shop;
  button->ShopEnum = tab;

  const Object card = kit::Card(kit::FaceOf(control), {.size = size});
  const Object emblem = kit::Group(card, "Emblem");
  kit::Picture(emblem, {.at = {0, 19}, .size = Vec2(98), .sprite = icon});
  kit::Heading(emblem, {.at = {0, -50}, .text = name, .size = 36});
  const Object gilding = kit::Highlight(card, {.size = size});
  // Reads the open tab in each frame, so the highlight is right however the tab was changed. The
  // check hangs on the card, because the highlight itself gets switched off.
  kit::EveryFrame(card, [=] { gilding->SetActive(shop->Shopenum == tab); });
  // The emblem holds picture and name without the card, so the controller can work on them apart
  // from it.
  return emblem;
}

void AddTabs(Ref<ShopController> shop, const Album& album) {
  shop->ItemIco = AddTab(shop, album, ShopEnum::ITEMS, "Items", "kit/menu_shop");
  shop->BoostIco = AddTab(shop, album, ShopEnum::BOOSTS, "Boosts", "kit/boost_power_up");
  shop->BankIco = AddTab(shop, album, ShopEnum::BANK, "Bank", "kit/menu_bank");
}

// The pages are all groups of the same book at the same place, so they lie over one another;
// nothing here chooses which one shows.
void AddPages(const MenuStage& stage, Ref<ShopController> shop, const Album& album) {
  const Object book = album.page->Parent();
  const float width = album.pageWidth;
  AddItemsTab(stage, shop, AddShopPage(book, width, "Items", "Quartermaster's stores"));
  AddBoostsTab(stage, shop, AddShopPage(book, width, "Boosts", "Equip them before a mission"));
  AddBankTab(stage, shop, AddShopPage(book, width, "Bank", "Paymaster's office"));
}

// Returns the button so that the caller can set what differs, such as `note` or `bankFocus`.
Ref<GoToShopButton> LeadToShop(const MenuStage& stage, Object control) {
  const auto button = control->Add<GoToShopButton>();
  button->menuController = stage.menu;
  return button;
}

// `row` is the bank row to bring into view, so the gold and silver counters lead to different
// parts of one list.
void LeadToBank(const MenuStage& stage, Object counter, int row) {
  LeadToShop(stage, counter)->bankFocus = row;
  kit::Picture(kit::FaceOf(counter), {.at = {-54, -16}, .size = Vec2(26), .sprite = "kit/plus"});
}

}  // namespace

void AddShop(const MenuStage& stage) {
  // The menu keeps the pane itself, while the component on it is handed to the shop's own parts.
  const Object pane = stage.menu->shopController = kit::Group(stage.root, "Shop");
  const auto shop = pane->Add<ShopController>();
  shop->menuController = stage.menu;
  shop->Fade = AddCover(pane);
  shop->ShowHideSound = AddSound(pane, "book");
  const Album album = AddAlbum(pane, ShopController::kLeftSlide, ShopController::kRightSlide);
  shop->LeftBook = album.leftBook;
  shop->RightBook = album.rightBook;
  AddTabs(shop, album);
  AddPages(stage, shop, album);
  shop->FirstPurchaseBonus = AddBonusPanel(shop);

  LeadToShop(stage, stage.start.shop.button)->note = true;
  LeadToBank(stage, stage.goldCounter, BankItemsController::kFirstGoldRow);
  LeadToBank(stage, stage.silverCounter, BankItemsController::kFirstSilverRow);
  // Measured from the left edge, so the tile stays 90 in from it on a screen of any width.
  AddSpecialOffer(stage.start.root, {90 - kit::HalfWidth(), 230});
}

}  // namespace game::scenes
