/*
 * Builds the armory pane: a narrow sliding book with the gun list, a wide one with tabs and the
 * page of the chosen tab, and a popup for choosing a slot. WeaponController runs the guns and the
 * slides, while WeaponsController holds the tabs and the pages they bring up. The three kinds of
 * goods have their pages in the same two books, one over another. AddWeapons sets the shared
 * references first, because the parts built after it copy some of them.
 */
#include "menus/menu_buttons.h"
#include "menus/weapons/equip_gun_controller.h"
#include "menus/weapons/gun_swipe.h"
#include "menus/weapons/second_slot.h"
#include "menus/weapons/weapon_controller.h"
#include "menus/weapons/weapons_controller.h"
#include "scenes/menu/goods.h"
#include "scenes/menu/gun_page.h"
#include "scenes/menu/panes.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Ref;
using kit::Vec2;

constexpr float kCardHeight = 146;
constexpr Vec2 kTabSize{190, 66};
constexpr float kBookHeight = 626;
/// The list's share of the screen's width. The book has the rest, up to a limit.
constexpr float kListShare = 0.24f;
constexpr float kWidestBook = 1320;
constexpr Vec2 kSlotSize{290, 210};

// One row of the list, made without a parent. The tap area is as tall as the list's spacing, not
// the card, so that a tap in the gap between two cards still finds a row.
Object GunRow(float width, Ref<engine::AudioSource> click) {
  const Vec2 size(width, kCardHeight);
  const Object row = kit::Pressable({}, {}, {width, GunSwipe::kShape.spacing});
  const auto item = row->Add<GunItem>();
  const Object card = kit::Card(kit::FaceOf(row), {.size = size});
  item->Frame = kit::Highlight(card, {.size = size});
  item->Frame->SetActive(false);
  // Dividing by kFocusScale means that a picture enlarged by that factor comes to width - 20 by
  // 112 and no more, before kPictureScale is applied.
  item->PlaceHolder =
      kit::Picture(card, {.at = {0, 16}, .size = Vec2(width - 20, 112) / GunSwipe::kFocusScale});
  item->PlaceHolder->Owner()->SetLocalScale({Vec2(GunSwipe::kPictureScale), 1});
  item->name = kit::Number(card, {.at = {14 - width / 2, -51}, .align = kit::Align::Left});
  // Marks share a column 26 in from the right edge. The object is returned instead of the picture,
  // so that a mark can be switched on and off as a whole.
  const auto mark = [&](float y, float size, const char* sprite) {
    return kit::Picture(card, {.at = {width / 2 - 26, y}, .size = Vec2(size), .sprite = sprite})
        ->Owner();
  };
  item->Lock = mark(-44, 42, "kit/padlock");
  item->Premium = mark(52, 30, "kit/star");
  item->ClickSound = click;
  return row;
}

/// Returns the left half of the guns' page.
Object AddGunList(const SlidingBook& book, Ref<WeaponController> weapons) {
  const Vec2 window = book.size - Vec2(28, 52);
  const Object frame = kit::ListFrame(book.content, {}, window);
  // The middle of a first row whose upper edge touches the window's top. With a window 600 high
  // and a spacing of 150, that is 300 - 75 = 225.
  const float top = window.y / 2 - GunSwipe::kShape.spacing / 2;
  // Shifts the list so that its own kShape.top lands on that height.
  const Object list = kit::Group(frame, "Guns", {0, top - GunSwipe::kShape.top.y});
  // The list's origin need not be the window's center. At twice the size, the area still covers
  // the window as long as the two are no more than half a window apart.
  kit::Tappable(list, 2.f * window);
  const auto swipe = weapons->gunSwipe = list->Add<GunSwipe>();
  swipe->weaponController = weapons;
  swipe->WeaponsTexture = GunSprites();
  // The sound is made once, when the lambda is created, so all rows share a single source. Both
  // captures are values because the lambda outlives this call.
  swipe->GunItemTemplate = [width = window.x - 20, click = AddSound(list, "paper")] {
    return GunRow(width, click);
  };
  return frame;
}

/// A page that only says where its goods are to be had.
void AddNote(WeaponsController::Page page, const SlidingBook& left, Object right, float width,
             const char* title, const char* icon, const char* note) {
  const float side = left.size.x * 0.76f;
  // The photograph goes into the left book and the text into the right one, and the icon is a
  // child of the photograph so that it tilts and hides with it.
  page.BookL = kit::Photograph(left.content, {.at = {-4, 0}, .size = Vec2(side), .tilt = 2});
  kit::Picture(page.BookL, {.size = Vec2(side * 0.72f), .sprite = icon});
  page.BookR = kit::Group(right, title);
  kit::Title(page.BookR, {.at = {0, 212}, .width = width, .text = title});
  kit::Paragraph(page.BookR,
                 {.at = {0, 20}, .box = {width, 300}, .text = note, .size = Widening(28, 32)})
      ->lineSpacing = 1.35f;
  kit::Stamp(page.BookR,
             {.at = {width / 2 - 170, -200}, .size = {300, 76}, .text = "Quartermaster"});
}

// `Tab` is the component that answers the tap. It must have a `controller` that can be set to
// `tabs`.
template <class Tab>
void AddTab(Object row, Ref<WeaponsController> tabs, WeaponsPaneEnum page, const char* label,
            const char* icon) {
  // The enum's value gives the place in the row: tabs are 190 wide with 8 between, so a value of 2
  // lies at 396.
  const kit::TwoFaced tab = kit::Tab(row, {(kTabSize.x + 8) * int(page), 0}, kTabSize, label, icon);
  tab.root->Add<Tab>()->controller = tabs;
  tabs->PageOf(page).ButtonDark = tab.off;
  tabs->PageOf(page).ButtonLight = tab.on;
}

struct Slot {
  Object control;
  Object card;
};

// `side` is -1 for the left and 1 for the right. The centers lie 157 from the middle, which leaves
// 24 between the two slots.
Slot AddSlot(Object sheet, float side, const char* caption) {
  const Object control = kit::Pressable(sheet, {side * (kSlotSize.x / 2 + 12), -50}, kSlotSize);
  control->name = caption;
  const Object card = kit::Card(kit::FaceOf(control), {.size = kSlotSize});
  kit::Heading(card, {.at = {0, 74}, .text = caption, .size = 38});
  kit::Inset(card, {.at = {0, -22}, .size = {kSlotSize.x - 30, 136}});
  return {control, card};
}

// Builds the popup with both slots and leaves it hidden. It copies popupController from `weapons`,
// which must therefore be set before the call.
Ref<EquipGunController> AddSlotPanel(Object pane, Ref<WeaponController> weapons) {
  constexpr Vec2 kSize{720, 430};
  const auto [root, sheet, title] =
      kit::Popup(pane, {.size = kSize, .title = "Choose a slot", .z = kit::depth::kOverPane});
  kit::TopBarDimmer(root);
  const auto panel = root->Add<EquipGunController>();
  panel->weaponController = weapons;
  panel->popupController = weapons->popupController;
  const kit::PictureOptions gun = {.at = {0, -22}, .size = {250, 125}};

  const Slot primary = AddSlot(sheet, -1, "Primary");
  panel->PrimaryGunPlaceHolder = kit::Picture(primary.card, gun);
  Bind(primary.control, panel, &EquipGunController::PrimaryGun);

  const Slot secondary = AddSlot(sheet, 1, "Secondary");
  panel->WeaponSecondary = secondary.control;
  panel->SecondaryGunPlaceHolder = kit::Picture(secondary.card, gun);
  Bind(secondary.control, panel, &EquipGunController::SecondaryGun);

  // Lies exactly over the open secondary slot and carries the same caption. The panel holds both
  // controls, so it can show either the gun or the price.
  const Slot locked = AddSlot(sheet, 1, "Secondary");
  panel->SecondaryUnlock = locked.control;
  kit::Picture(locked.card, {.at = {-54, -22}, .size = Vec2(88), .sprite = "kit/padlock"});
  kit::Price(locked.card, {.at = {48, -22},
                           .coin = kit::Coin::Gold,
                           .text = std::to_string(SecondSlot::kGoldPrice),
                           .size = 46});
  Bind(locked.control, panel, &EquipGunController::UnlockSecondary);

  Bind(kit::CloseButton(sheet, kSize / 2.f - 14.f), panel, &EquipGunController::X);
  // Hidden only after everything is built and bound.
  root->SetActive(false);
  return panel;
}

// Builds both books and their pages. The left book comes first because the right one takes its
// width from what is left.
void AddPages(Object pane, Ref<WeaponController> weapons) {
  using enum WeaponsPaneEnum;
  const auto tabs = pane->Add<WeaponsController>();
  const float screen = 2 * kit::HalfWidth();
  const SlidingBook left = AddBook(pane, WeaponController::kLeftSlide, screen * kListShare);
  weapons->LeftBook = left.book;
  kit::Cover(left.content, {.at = {-20, 0}, .size = left.size + Vec2(36, -14)});

  // The 6 is a gap between the books. On a screen 1600 wide with a left book of 384, the right one
  // gets 1210; on 2400 with 576, the 1818 that remain are cut to 1320.
  const SlidingBook right =
      AddBook(pane, WeaponController::kRightSlide, std::min(screen - left.size.x - 6, kWidestBook));
  weapons->RightBook = right.book;
  const Vec2 size(right.size.x - 8, kBookHeight);
  // Sets the book's lower edge 6 above the bottom of the sliding area, whatever its height. At a
  // height of 720 this is -47 + 6 = -41, so the edge lies at -354 against -360.
  const float bookY = (kBookHeight - right.size.y) / 2 + 6;
  // The row's middle is 26 above the book's upper edge. Tabs are 66 high, so they reach 7 down
  // over the page.
  const Object row =
      kit::Group(right.content, "Tabs", {150 - size.x / 2, bookY + kBookHeight / 2 + 26});
  AddTab<WeaponsButton>(row, tabs, Weapons, "Guns", "kit/menu_weapons");
  AddTab<BombsButton>(row, tabs, Bombs, "Bombs", "kit/grenade");
  AddTab<ArmorsButton>(row, tabs, Armors, "Armor", "kit/armor");
  const Object sheet =
      kit::Group(kit::Book(right.content, {.at = {0, bookY}, .size = size}), "Sheet", {14, 0});
  const float width = size.x - 118;

  // Guns have a live list and page, while the other two tabs only get a note. Nothing is hidden
  // here, so it falls to the controller to show one pair at a time.
  tabs->BookLGun = AddGunList(left, weapons);
  tabs->BookRGun = AddGunPage(sheet, width, weapons);
  AddNote(tabs->PageOf(Bombs), left, sheet, width, "Grenades", "kit/grenade",
          "Grenades are not kept in the armory.\n\nBuy them by the bundle in the shop, or one at a "
          "time on the loadout just before a mission.");
  AddNote(tabs->PageOf(Armors), left, sheet, width, "Body armor", "kit/armor",
          "Armor is issued from level 5.\n\nHave it repaired and upgraded on the loadout, just "
          "before a mission.");
}

}  // namespace

// stage.upperBar must already be set by AddTopBar.
void AddWeapons(const MenuStage& stage) {
  const Object pane = stage.menu->WeaponController = kit::Group(stage.root, "Weapons");
  const auto weapons = stage.menu->weaponController = pane->Add<WeaponController>();
  weapons->menuController = stage.menu;
  weapons->popupController = stage.popups;
  weapons->upperBarcontroller = stage.upperBar;
  weapons->Fade = AddCover(pane);
  weapons->ShowHideSound = AddSound(pane, "book");
  AddPages(pane, weapons);
  // Needs popupController from above, and is added after the books.
  weapons->equipGunController = AddSlotPanel(pane, weapons);

  // The tile on the start screen that opens the pane, with the badge that marks something new.
  const auto tile = stage.start.weapons.button->Add<ShowWeaponPaneButton>();
  tile->menuController = stage.menu;
  tile->NewIco = stage.start.weapons.badge;
}

}  // namespace game::scenes
