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
constexpr Vec2 kStampSize{276, 134};

float CardWidth(const LoadoutPage& page) { return (page.width - kCardGap) / 2; }

/// Column 0 is the left one.
float ColumnX(const LoadoutPage& page, int column) {
  return (column - 0.5f) * (CardWidth(page) + kCardGap);
}

struct GunCard {
  Object face;
  Ref<engine::SpriteRenderer> picture;
  kit::Label name;
};

GunCard AddGunCard(const LoadoutPage& page, WeaponEnum slot, const char* caption) {
  const Vec2 size(CardWidth(page), 158);
  const Object control = kit::Pressable(page.sheet, {ColumnX(page, int(slot)), 162}, size);
  page.Wire<EquipWeapon>(control)->weaponenum = slot;
  const Object card = kit::Card(kit::FaceOf(control), {.size = size});
  kit::Typed(card, {.at = {0, 60}, .text = caption, .size = 19, .color = kit::kFadedInk});
  return {card, kit::Picture(card, {.at = {0, 4}, .size = {size.x - 16, 104}}),
          kit::Number(card, {.at = {0, -57}, .width = size.x - 20})};
}

void AddGuns(const LoadoutPage& page) {
  page.Section(272, "Weapons");
  const GunCard primary = AddGunCard(page, WeaponEnum::Primary, "Primary");
  page.armory->PrimaryGunPlaceHolder = primary.picture;
  page.armory->PrimaryGunName = primary.name;
  const GunCard secondary = AddGunCard(page, WeaponEnum::Secondary, "Secondary");
  page.armory->SecondaryGunPlaceHolder = secondary.picture;
  page.armory->SecondaryGunName = secondary.name;
  page.armory->SecondaryGunLock =
      kit::Picture(secondary.face, {.at = {0, -12}, .size = Vec2(84), .sprite = "kit/padlock"})
          ->Owner();
}

/// Returns the label of the stock.
template <class Seller>
kit::Label AddSupply(const LoadoutPage& page, int column, const char* icon) {
  const float width = CardWidth(page);
  const Object box =
      kit::Inset(page.sheet, {.at = {ColumnX(page, column), -50}, .size = {width, 132}});
  kit::Picture(box, {.at = {38 - width / 2, -20}, .size = Vec2(66), .sprite = icon});
  const Object buy = kit::Button(box, {.at = {33, -22},
                                       .size = {width - 86, 68},
                                       .label = "Buy",
                                       .tone = kit::Plain,
                                       .coin = kit::Coin::Gold});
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
  page.armory->ArmorUpgradeButton = AddArmorButton<ArmorUpgrade>(page, 0, "Upgrade");
  page.armory->ArmorRepairButton = AddArmorButton<ArmorRepair>(page, 1, "Repair");
}

Object GunStamp() {
  const Object control = kit::Tappable(engine::GameObject::Create("Gun stamp"), kStampSize);
  const auto stamp = control->Add<GunChoosenStamp>();
  const Object card = kit::Card(control, {.size = kStampSize});
  control->Add<kit::PressFeedback>(card);
  stamp->GunTexture = kit::Picture(card, {.at = {0, 14}, .size = {230, 106}});
  stamp->GunName = kit::Number(card, {.at = {-124, -46}, .size = 28, .align = Align::Left});
  const auto mark = [&](const char* sprite) {
    return kit::Picture(card, {.at = {110, -40}, .size = Vec2(42), .sprite = sprite})->Owner();
  };
  stamp->LockIco = mark("kit/padlock");
  stamp->UnlockIco = mark("kit/check");
  return control;
}

/// Its grid is as high as the screen, so it lies over the top bar.
Ref<GunSelect> AddGunPicker(Object pane, Ref<MissionArmory> armory) {
  const Object root = kit::Group(pane, "Gun picker", {}, kit::depth::kTopBar - 8);
  kit::Dimmer(root, 2);
  kit::Cover(root, {.size = {Widening(1060, 1100), 840}});
  const auto picker = root->Add<GunSelect>();
  picker->missionArmory = armory;
  picker->GunTemplate = GunStamp;
  picker->gunsInfo = GunSprites();
  Bind(kit::CloseButton(root, {Widening(476, 490), 336}), picker, &GunSelect::Close);
  root->SetActive(false);
  return picker;
}

/// The rings are on the side toward the middle of the screen.
LoadoutPage AddPage(const SlidingBook& book, kit::Binding rings, Ref<MissionArmory> armory) {
  const Object cover = kit::Book(book.content, {.size = book.size - Vec2(12, 20)}, rings);
  const float shift = rings == kit::Binding::Left ? 13 : -13;
  return {kit::Group(cover, "Sheet", {shift, 0}), book.size.x - 120, armory};
}

}  // namespace

void LoadoutPage::Section(float y, const char* name) const {
  kit::Heading(sheet, {.at = {-width / 2, y + 2}, .text = name, .size = 36, .align = Align::Left});
  kit::Rule(sheet, {0, y - 20}, width, kit::kInk);
}

void AddLoadout(const MenuStage& stage) {
  const Object pane = stage.menu->MissionArmory = kit::Group(stage.root, "Loadout");
  const auto armory = pane->Add<MissionArmory>();
  armory->popupcontroller = stage.popups;
  armory->upperBarcontroller = stage.upperBar;
  armory->Fade = AddFade(pane);
  armory->ShowHideAudio = AddSound(pane, "book");

  const SlidingBook left = AddBook(pane, MissionArmory::kLeftSlide, Widening(484, 620));
  armory->LeftBook = left.book;
  const LoadoutPage kitPage = AddPage(left, kit::Binding::Right, armory);
  AddGuns(kitPage);
  AddSuppliesAndArmor(kitPage);

  const SlidingBook right = AddBook(pane, MissionArmory::kRightSlide, Widening(540, 690));
  armory->RightBook = right.book;
  const LoadoutPage boostPage = AddPage(right, kit::Binding::Left, armory);
  AddBoosts(boostPage);
  armory->PlayButton = kit::Button(
      boostPage.sheet,
      {.at = {0, -252}, .size = {boostPage.width, 82}, .label = "Play", .tone = kit::Danger});
  boostPage.Wire<PlayMission>(armory->PlayButton);

  armory->gunselect = AddGunPicker(pane, armory);
}

}  // namespace game::scenes
