/*
 * Builds the slot machine: a cabinet with three wheels, each with a reel, a name plaque, a paid
 * button and a free one. Each column's buttons and fanfare are tied to the same DrumController.
 * The buttons hold a reference to it, and it reports back through Started and Won, which set the
 * plaque, the rays and the sounds. The pictures are given to the SlotController before the drums
 * get their reference to it.
 */
#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "foundation/global.h"
#include "foundation/tables/slots_data.h"
#include "progression/slots/drum_controller.h"
#include "progression/slots/slot_button.h"
#include "progression/slots/slot_controller.h"
#include "scenes/menu/goods.h"
#include "scenes/menu/panes.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

namespace tween = engine::tween;
using engine::Ease;
using kit::Object;
using kit::Ref;
using kit::Vec2;

constexpr Vec2 kCabinetSize{880, 650};
constexpr Vec2 kWindowSize{212, 300};
constexpr Vec2 kButtonSize{232, 66};
constexpr float kWindowY = 52;
// Windows 212 wide at this pitch stand 50 apart and span 736 of the cabinet's 880.
constexpr float kWheelPitch = 262;

// What differs between the wheels. `number` counts from 1 and also places the column; an empty
// `kind` leaves the drum without a kind to open on.
struct WheelLook {
  int number;
  const char* name;
  int priceGold;
  std::optional<ItemEnum> kind;
};

/// The jackpot pays mostly in gold, and gives back less than it takes in the long run.
constexpr std::array<WheelLook, 3> kWheels = {{{1, "Supplies", 4, ItemEnum::MEDKIT},
                                               {2, "Jackpot", 8, ItemEnum::GOLD},
                                               {3, "Boosts", 10, {}}}};

std::string PrizeName(int slot) {
  // Indexed by the value of ItemEnum, so the order has to follow the enum.
  constexpr std::array kGoods = {"Silver", "Gold", "Medkit", "Grenade"};
  const ItemEnum item = SlotsData::GetSlotITEMENUM(slot);
  const BoostEnum boost = BoostOf(item);
  // kBoosts has no entry for NOPE, hence the 1 taken off: boost 1 is at index 0. An item that is
  // neither a boost nor one of the four goods makes at() throw.
  const char* name =
      boost == BoostEnum::NOPE ? kGoods.at(size_t(item)) : kBoosts.at(size_t(boost) - 1).name;
  const int quantity = SlotsData::GetSlotQUANTITY(slot);
  // A prize owned for good has no count to show. Otherwise a medkit with a quantity of 5 reads
  // "Medkit x5".
  return quantity == Global::kOwnedForGood ? name : fmt::format("{} x{}", name, quantity);
}

// Passed to the drum as a function, so each call makes a fresh prize with parts of its own.
Object MakeItem() {
  const Object root = kit::Canvas("Prize");
  const auto item = root->Add<RewardItem>();
  item->texture = kit::Picture(root, {.at = {0, 20}, .size = {124, 108}});
  item->texture->Owner()->SetLocalScale({1.1f, 1.1f, 1});
  item->Amount = kit::Number(root, {.at = {0, -62}, .size = 46});
  // In the same place as the amount, so the two are alternatives and would overlap if both were
  // shown.
  item->Infini =
      kit::Picture(root, {.at = {0, -62}, .size = Vec2(62), .sprite = "kit/infinity"})->Owner();
  // Half a pitch up, which puts it midway between this prize and the next one above.
  item->Separator = kit::Picture(root, {.at = {0, DrumController::kItemPitch / 2},
                                        .sprite = "kit/slot_separator"})
                        ->Owner();
  return root;
}

/// Names the wheel, and after a spin its prize, which rays light up from behind.
void AddFanfare(Object column, Object window, Ref<DrumController> drum, const char* name) {
  const Object plaque = kit::Well(column, {.at = {0, 234}, .size = {kWindowSize.x, 46}});
  const auto label = kit::Number(
      plaque, {.text = name, .size = 32, .width = kWindowSize.x - 20, .color = kit::kPaper});
  const Object rays = kit::Rays(kit::Group(window, "Glory", {}, 2), {0, 14}, 420);
  // Off until a win, then off again at the next start.
  rays->SetActive(false);
  const auto stop = AddSound(column, "slot_stop");
  const auto win = AddSound(column, "slot_win");

  // Undoes everything the win below changes, so a new spin does not begin with the last prize
  // still on the plaque. `name` is captured as a pointer and must outlive the drum; the literals
  // in kWheels do.
  drum->Started.Subscribe(column.Get(), [=] {
    label->text = name;
    label->color = kit::kPaper;
    rays->SetActive(false);
  });
  drum->Won.Subscribe(column.Get(), [=](int slot) {
    label->text = PrizeName(slot);
    label->color = kit::kGold;
    rays->SetActive(true);
    stop->Play();
    win->Play();
  });
}

Ref<DrumController> AddReel(Object column, const WheelLook& look) {
  // The frame is 6 smaller than the reel's picture, so the picture reaches 3 past it on each side.
  const Object window = kit::ListFrame(column, {0, kWindowY}, kWindowSize - 6.f);
  kit::Stretched(window, {.size = kWindowSize, .sprite = "kit/slot_reel", .z = 3});
  const auto drum = kit::Group(window, "Drum")->Add<DrumController>();
  drum->Weel = look.number;
  drum->opensOn = look.kind;
  drum->RewardItemTemplate = MakeItem;
  drum->spinSound = AddSound(column, "slot_spin", {.loop = true});

  // A second reel picture, faint, over the window. The drum gets its object as SpinFade to switch
  // with the spin.
  const auto veil = kit::Stretched(window, {.size = kWindowSize, .sprite = "kit/slot_reel"});
  veil->opacity = 0.45f;
  drum->SpinFade = veil->Owner();
  kit::Stretched(column,
                 {.at = {0, kWindowY}, .size = kWindowSize, .sprite = "kit/slot_reel_shade"});
  // The marker on the right is mirrored by a scale of -1, so that the pair is symmetrical about
  // the window.
  for (const float side : {-1.f, 1.f}) {
    kit::Picture(
        column,
        {.at = {side * kWindowSize.x / 2, kWindowY}, .size = Vec2(38), .sprite = "kit/slot_marker"})
        ->Owner()
        ->SetLocalScale({-side, 1, 1});
  }
  AddFanfare(column, window, drum, look.name);
  return drum;
}

void AddButtons(const MenuStage& stage, Object column, Ref<DrumController> drum, int priceGold) {
  const Object paid =
      kit::Button(column, {.at = {0, -150}, .size = kButtonSize, .tone = kit::Brass});
  const auto spin = paid->Add<SpinButton>();
  spin->drumController = drum;
  spin->upperBarcontroller = stage.upperBar;
  spin->popupController = stage.popups;
  spin->Gold = priceGold;
  spin->Price = kit::LabelOf(paid);
  spin->Price->size = 32;
  // Moved left of the middle to make room for the coin at 72.
  spin->Price->Owner()->SetLocalPosition({-18, 1, 0});
  kit::Picture(kit::FaceOf(paid), {.at = {72, 1}, .size = Vec2(36), .sprite = "kit/coin_gold"});

  constexpr Vec2 kFreeAt{0, -228};
  // Shares its place with the free button and is 8 smaller each way, so the button covers it
  // entirely while it is there.
  const Object spent = kit::Well(column, {.at = kFreeAt, .size = kButtonSize - 8.f});
  kit::Number(spent, {.text = "Free again tomorrow", .size = 24, .color = kit::kPaper});
  const auto gift =
      kit::Button(column,
                  {.at = kFreeAt, .size = kButtonSize, .label = "Free spin", .tone = kit::Go})
          ->Add<FreeSpinButton>();
  gift->drumController = drum;
  gift->Spent = spent;
}

void SetPictures(SlotController& slots) {
  // Piles count from 1 and the arrays from 0. The gold array's length bounds both, so the silver
  // one must be at least as long.
  for (int size = 1; size <= std::ssize(slots.GoldTextures); ++size) {
    slots.GoldTextures[size - 1] = kit::PileSprite(kit::Coin::Gold, size);
    slots.CashTextures[size - 1] = kit::PileSprite(kit::Coin::Silver, size);
  }
  // Has to come before the loop, since it replaces the whole content. Grenade and medkit take 0
  // and 1, and boost 1 follows at 2.
  slots.ItemsTextures = {"kit/grenade", "kit/medkit"};
  for (const BoostInfo& info : kBoosts) {
    slots.ItemsTextures[1 + size_t(info.boost)] = BoostSprite(info.boost);
  }
}

}  // namespace

void AddSlotMachine(const MenuStage& stage) {
  const Object pane = stage.menu->SlotController = kit::Group(stage.root, "Slot machine");
  // The whole pane starts hidden, so its cover can stay switched on and simply come and go with
  // it.
  pane->SetActive(false);
  const auto slots = pane->Add<SlotController>();
  SetPictures(*slots);
  AddCover(pane)->SetActive(true);

  const Object machine = kit::Group(pane, "Machine", {0, -48});
  kit::Rays(kit::Group(machine, "Glory", {}, 6), {}, 1900)->Get<engine::Renderer>()->opacity = 0.4f;
  kit::Surface(machine, "kit/slot_cabinet", {.size = kCabinetSize, .z = 4});
  kit::Ribbon(machine, {0, kCabinetSize.y / 2 - 22}, 360, "Fortunes of war");

  for (const WheelLook& look : kWheels) {
    // Wheel 2 is in the middle: numbers 1, 2 and 3 give -262, 0 and 262.
    const Object column = kit::Group(machine, look.name, {kWheelPitch * float(look.number - 2), 0});
    const auto drum = AddReel(column, look);
    drum->slotController = slots;
    drum->upperBarcontroller = stage.upperBar;
    AddButtons(stage, column, drum, look.priceGold);
  }
  AddOpener<SlotButton>(stage, stage.start.slots);
}

}  // namespace game::scenes
