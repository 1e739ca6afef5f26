/*
 * Builds the loadout pane as two books that slide in from the sides: weapons, supplies and armor
 * on the left, boosts and the Play button on the right, with a gun picker above both. The armory
 * component is made first, since both pages and the picker carry a reference to it. Builders place
 * their parts on a page's sheet and either store them in the armory or wire them to it. What
 * depends on the player's state, such as vacancies and the armor gauge, is refreshed by callbacks
 * that a page runs while open.
 */
#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "menus/weapons/second_slot.h"
#include "mission/player/player_controller.h"
#include "progression/loadout/gun_select.h"
#include "progression/loadout/loadout_buttons.h"
#include "progression/loadout/mission_armory.h"
#include "scenes/kit/motion.h"
#include "scenes/menu/goods.h"
#include "scenes/menu/loadout_page.h"
#include "scenes/menu/panes.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Align;
using kit::Object;
using kit::Ref;
using kit::Vec2;

constexpr float kCardGap = 14;
constexpr float kArmorTextWidth = 216;
constexpr Vec2 kStampSize{280, 136};
/// The picker's grid is laid out as high as the screen, and has to fit under the top bar.
constexpr float kPickerScale = 0.8f;

/// The kit's page has this share of the screen's width, after the gap between the two pages. They
/// meet on a 4:3 screen and stand as far apart as at 16:9 on any wider one.
constexpr float kKitShare = 620.f / 1310;
constexpr float kGapAt16By9 = 55;

// The two shares add up to 1, so both books and the gap fill the screen exactly. A screen 1365
// wide with the full gap of 55 leaves 1310, which gives 620 and 690.
float PageWidth(float share) { return share * (kit::ScreenSize().x - Widening(0, kGapAt16By9)); }

float CardWidth(const LoadoutPage& page) { return (page.width - kCardGap) / 2; }

/// Column 0 is the left one.
float ColumnX(const LoadoutPage& page, int column) {
  // Two cards and their gap span the whole page. With a page of 500 the cards are 243 wide and
  // stand at -128.5 and 128.5.
  return (column - 0.5f) * (CardWidth(page) + kCardGap);
}

struct GunCard {
  Object face;
  Ref<engine::SpriteRenderer> picture;
  kit::Label name;
};

GunCard AddGunCard(const LoadoutPage& page, WeaponEnum slot, const char* caption) {
  const Vec2 size(CardWidth(page), 158);
  // The slot's number doubles as the column, so the values of WeaponEnum decide which card is on
  // the left.
  const Object control = kit::Pressable(page.sheet, {ColumnX(page, int(slot)), 162}, size);
  page.Wire<EquipWeapon>(control)->weaponenum = slot;
  const Object card = kit::Card(kit::FaceOf(control), {.size = size});
  kit::Typed(card, {.at = {0, 60}, .text = caption, .size = 19, .color = kit::kFadedInk});
  return {card, kit::Picture(card, {.at = {0, 2}, .size = {size.x - 24, 92}}),
          kit::Number(card, {.at = {0, -57}, .width = size.x - 20})};
}

// The invitation to choose a gun for an empty slot. It is left visible, and the caller decides
// when to show it.
Object AddVacancy(Object card) {
  const Object vacancy = kit::Group(card, "Vacancy");
  kit::Picture(vacancy, {.at = {0, 4}, .size = Vec2(64), .sprite = "kit/plus"});
  kit::Number(vacancy, {.at = {0, -52}, .text = "Choose", .color = kit::kFadedInk});
  return vacancy;
}

void AddGuns(const LoadoutPage& page) {
  page.Section(272, "Weapons");
  const GunCard primary = AddGunCard(page, WeaponEnum::Primary, "Primary");
  page.armory->PrimaryGunPlaceHolder = primary.picture;
  page.armory->PrimaryGunName = primary.name;
  const GunCard secondary = AddGunCard(page, WeaponEnum::Secondary, "Secondary");
  page.armory->SecondaryGunPlaceHolder = secondary.picture;
  page.armory->SecondaryGunName = secondary.name;

  // This group is what the armory gets as the lock of the second slot. It holds both the padlock
  // with its price and the vacancy, so hiding it hides the two together.
  const Object unfilled = page.armory->SecondaryGunLock = kit::Group(secondary.face, "Unfilled");
  const Object locked = kit::Group(unfilled, "Locked");
  kit::Picture(locked, {.at = {0, 8}, .size = Vec2(76), .sprite = "kit/padlock"});
  kit::Price(
      locked,
      {.at = {0, -52}, .coin = kit::Coin::Gold, .text = std::to_string(SecondSlot::kGoldPrice)});
  // The init-captures run once, when the lambda is made, so the two vacancies are built here and
  // not at each call.
  page.WhileOpen([locked, first = AddVacancy(primary.face), second = AddVacancy(unfilled)] {
    first->SetActive(GunData::GetPrimaryWeapon() <= 0);
    // Set before the next line reads it back. Vacancy and padlock take turns: an unlocked slot
    // invites a choice, a locked one shows its price.
    second->SetActive(GunData::SecondaryGunIsUnlocked());
    locked->SetActive(!second->IsActive());
  });
}

/// Returns the label of the stock.
template <class Seller>
kit::Label AddSupply(const LoadoutPage& page, int column, const char* icon) {
  // Icon and button share the box at any width: the icon ends 71 from the left side, the button
  // starts at 76 and stops 10 short of the right side.
  const float width = CardWidth(page);
  const Object box =
      kit::Inset(page.sheet, {.at = {ColumnX(page, column), -50}, .size = {width, 132}});
  kit::Picture(box, {.at = {38 - width / 2, -20}, .size = Vec2(66), .sprite = icon});
  const Object buy = kit::Button(box, {.at = {33, -22},
                                       .size = {width - 86, 68},
                                       .label = "Buy",
                                       .tone = kit::Plain,
                                       .coin = kit::Coin::Gold});
  // The price is read from the seller component, so wiring has to come first. It is written once
  // and does not follow a later change.
  kit::PriceOf(buy)->amount->text = std::to_string(page.Wire<Seller>(buy)->price);
  return kit::Number(box, {.at = {0, 40}, .width = width - 20});
}

template <class Action>
Object AddArmorButton(const LoadoutPage& page, int column, const char* label) {
  const Object button = kit::Button(
      page.sheet,
      {.at = {ColumnX(page, column), -256}, .size = {CardWidth(page), 70}, .label = label});
  kit::PlateOf(button)->sprite = "kit/plate_pale";
  page.Wire<Action>(button);
  return button;
}

void AddSuppliesAndArmor(const LoadoutPage& page) {
  page.Section(46, "Supplies");
  page.armory->Grenade = AddSupply<BuyOneGrenade>(page, 0, "kit/grenade");
  page.armory->Medkit = AddSupply<BuyOneMedKit>(page, 1, "kit/medkit");

  page.Section(-148, "Armor");
  kit::Picture(page.sheet,
               {.at = {24 - page.width / 2, -194}, .size = Vec2(46), .sprite = "kit/armor"});
  page.armory->ArmorDesc =
      kit::Typed(page.sheet, {.at = {58 - page.width / 2, -194}, .size = 24, .align = Align::Left});
  // Moved right by half the text's width, so the bar ends at the page's right edge. On a page of
  // 500 it is 284 wide and runs from -34 to 250.
  const Object gauge = kit::Group(page.sheet, "Armor gauge", {kArmorTextWidth / 2, -194});
  const Object fill = kit::Bar(gauge, {.size = {page.width - kArmorTextWidth, 26}});
  // Only the armory reference is copied from the page, which is itself a reference parameter;
  // naming the page in the lambda would copy the whole of it.
  page.WhileOpen([=, armory = page.armory] {
    gauge->SetActive(Global::Lvl() >= MissionArmory::kArmorLevel);
    // The casts keep the fraction: 30 of 120 scales the bar to 0.25.
    fill->SetLocalScale({float(armory->ShownArmor()) / float(Global::ArmorMAX()), 1, 1});
  });
  page.armory->ArmorUpgradeButton = AddArmorButton<ArmorUpgrade>(page, 0, "Upgrade");
  page.armory->ArmorRepairButton = AddArmorButton<ArmorRepair>(page, 1, "Repair");
}

// Serves as the picker's template, so each call makes a new stamp with no parent, and its gun,
// name and marks are left for others to set.
Object GunStamp() {
  const Object control = kit::Tappable(engine::GameObject::Create("Gun stamp"), kStampSize);
  const auto stamp = control->Add<GunChoosenStamp>();
  const Object card = kit::Card(control, {.size = kStampSize});
  control->Add<kit::PressFeedback>(card);
  stamp->GunTexture = kit::Picture(card, {.at = {0, 14}, .size = {230, 106}});
  stamp->GunName = kit::Number(card, {.at = {-124, -46}, .size = 32, .align = Align::Left});
  // Padlock and check mark lie on the same spot, so only one of them should be visible at a time.
  const auto mark = [&](const char* sprite) {
    return kit::Picture(card, {.at = {110, -40}, .size = Vec2(42), .sprite = sprite})->Owner();
  };
  stamp->LockIco = mark("kit/padlock");
  stamp->UnlockIco = mark("kit/check");
  return control;
}

Ref<GunSelect> AddGunPicker(Object pane, Ref<MissionArmory> armory) {
  const Object root = kit::Group(pane, "Gun picker", {0, -60}, kit::depth::kOverPane);
  root->SetLocalScale({Vec2(kPickerScale), 1});
  kit::Dimmer(root, 2);
  kit::TopBarDimmer(root);
  kit::Cover(root, {.at = {0, 28}, .size = {1010, 850}});
  kit::Heading(root, {.at = {0, 402}, .text = "Choose a gun", .size = 56, .color = kit::kCream});
  const auto picker = root->Add<GunSelect>();
  picker->missionArmory = armory;
  picker->GunTemplate = GunStamp;
  // In the order of the gun numbers, with gun 1 first.
  picker->gunsInfo = GunSprites();
  const Object close = kit::CloseButton(root, {500, 410});
  // Undoes the picker's scale, 0.8 times 1.25 being 1, so the button keeps its full size. Its
  // position is still scaled with the rest.
  close->SetLocalScale({Vec2(1 / kPickerScale), 1});
  Bind(close, picker, &GunSelect::Close);
  // Hidden last, once everything is in place; the picker starts closed.
  root->SetActive(false);
  return picker;
}

/// The rings are on the side toward the middle of the screen.
LoadoutPage AddPage(const SlidingBook& book, kit::Binding rings, Ref<MissionArmory> armory) {
  const Object cover = kit::Book(book.content, {.size = book.size - Vec2(12, 20)}, rings);
  // Moves the sheet 13 away from the rings, to the right when they are on the left.
  const float shift = rings == kit::Binding::Left ? 13 : -13;
  return {kit::Group(cover, "Sheet", {shift, 0}), book.size.x - 120, armory};
}

}  // namespace

// The height is that of the heading. The rule runs 20 below it across the page, so a section's
// contents have to start lower than that.
void LoadoutPage::Section(float y, const char* name) const {
  kit::MarkLandmark(
      kit::Heading(sheet,
                   {.at = {-width / 2, y + 2}, .text = name, .size = 36, .align = Align::Left})
          ->Owner());
  kit::Rule(sheet, {0, y - 20}, width, kit::kInk);
}

void AddLoadout(const MenuStage& stage) {
  // The menu keeps the pane object, not the component that is added to it next.
  const Object pane = stage.menu->MissionArmory = kit::Group(stage.root, "Loadout");
  const auto armory = pane->Add<MissionArmory>();
  armory->popupcontroller = stage.popups;
  armory->upperBarcontroller = stage.upperBar;
  armory->Fade = AddCover(pane);
  armory->ShowHideAudio = AddSound(pane, "book");

  // Pages are made from the books, and the builders draw on the pages, so each side has to go in
  // this order.
  const SlidingBook left = AddBook(pane, MissionArmory::kLeftSlide, PageWidth(kKitShare));
  armory->LeftBook = left.book;
  const LoadoutPage kitPage = AddPage(left, kit::Binding::Right, armory);
  AddGuns(kitPage);
  AddSuppliesAndArmor(kitPage);

  const SlidingBook right = AddBook(pane, MissionArmory::kRightSlide, PageWidth(1 - kKitShare));
  armory->RightBook = right.book;
  const LoadoutPage boostPage = AddPage(right, kit::Binding::Left, armory);
  AddBoosts(boostPage);
  armory->PlayButton = kit::Button(
      boostPage.sheet,
      {.at = {0, -252}, .size = {boostPage.width, 82}, .label = "Play", .tone = kit::Danger});
  // Wired like the other buttons of the page, so that Play reaches the same armory.
  boostPage.Wire<PlayMission>(armory->PlayButton);

  armory->gunselect = AddGunPicker(pane, armory);
}

}  // namespace game::scenes
