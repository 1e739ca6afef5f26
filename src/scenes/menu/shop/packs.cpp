/*
 * Builds the cards that sell packs and what goes with them: the battle shelf, the first-purchase
 * panel and the special-offer tile. The builders make the objects and hand their blank price and
 * amount labels to components such as SinglePurchaseItem. A press on a control with a receipt is
 * remembered in one pointer that all receipts share. When ShopController::PurchaseCompleted fires,
 * the receipt that was pressed last is the one that stamps its control.
 */
#include "scenes/menu/shop/packs.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "menus/packs/first_purchase_bonus.h"
#include "menus/packs/pack_offers.h"
#include "menus/packs/special_offer.h"
#include "scenes/kit/motion.h"
#include "scenes/menu/goods.h"
#include "scenes/menu/prize_card.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Coin;
using kit::Object;
using kit::Ref;
using kit::Vec2;

constexpr float kOfferHeight = 300;

// The event names no control, so each receipt hears of every purchase and compares itself with the
// last one pressed. With three cards and a tap on the second, Issue runs three times and one stamp
// falls.
class Receipt : public engine::Component {
 public:
  Receipt(Object stamp, Ref<engine::AudioSource> sound) : stamp_(stamp), sound_(sound) {}

  void OnCreate() override { ShopController::PurchaseCompleted.Subscribe(this, &Receipt::Issue); }
  void OnPress() override { lastPressed_ = this; }
  // Clears a stamp that was cut short, so that it is not still there when the control is enabled
  // again.
  void OnDisable() override { stamp_->SetActive(false); }

 private:
  void Issue() {
    // A restart lets a second purchase begin its stamp from full height while the first is still
    // showing.
    if (lastPressed_.Get() == this) RestartRoutine(&Receipt::StampOn);
  }

  /// In real time, because a mission stands still while it sells.
  engine::Routine StampOn() {
    constexpr float kFallSeconds = 0.12f;
    sound_->Play();
    stamp_->SetActive(true);
    // The scale falls from 2 towards 1. Real frames of 0.03 s take a quarter off the height each
    // time, which gives 2, 1.75, 1.5 and 1.25.
    for (float height = 1; height > 0; height -= engine::time::RealDelta() / kFallSeconds) {
      stamp_->SetLocalScale({Vec2(1 + height), 1});
      co_await engine::NextFrame();
    }
    // The loop ends without drawing height 0, so the resting size has to be set here.
    stamp_->SetLocalScale(engine::Vec3(1));
    co_await engine::RealSeconds(1);
    stamp_->SetActive(false);
  }

  // Static, so a press on one control takes the claim away from the one pressed before.
  static inline Ref<Receipt> lastPressed_;
  Object stamp_;
  Ref<engine::AudioSource> sound_;
};

/// A card with a price plate at its foot.
Ref<SinglePurchaseItem> AddPackCard(Object parent, float x, float width, std::string id,
                                    const char* plateSprite) {
  const Object card = kit::Pressable(parent, {x, 0}, {width, kOfferHeight});
  const Object face = kit::FaceOf(card);
  kit::Card(face, {.size = {width, kOfferHeight}});
  const auto pack = card->Add<SinglePurchaseItem>();
  pack->IAPValue = std::move(id);
  pack->Price = kit::Number(kit::Surface(face, plateSprite, {.at = {0, -100}, .size = {156, 64}}),
                            {.size = 38, .color = kit::kCream});
  return pack;
}

// `size` picks the picture of the pile and not the figure: the amount label comes back blank for
// the caller to hand to its pack.
kit::Label AddHeap(Object face, float x, Coin coin, int size) {
  kit::Picture(face, {.at = {x, 52}, .size = {136, 112}, .sprite = kit::PileSprite(coin, size)});
  return kit::Price(face, {.at = {x, -34}, .coin = coin, .size = 36})->amount;
}

void AddSilverPack(Object shelf, float x, const char* id, int size) {
  const auto pack = AddPackCard(shelf, x, 200, id, "kit/plate_go");
  pack->Silver = AddHeap(kit::FaceOf(pack->Owner()), 0, Coin::Silver, size);
  AddReceipt(pack->Owner(), {0, 52});
}

/// Offers count from 1.
Object AddOffer(Object shelf, int number) {
  constexpr float kWidth = 344;
  const auto pack =
      AddPackCard(shelf, 218, kWidth, fmt::format("OFFER{}", number), "kit/plate_danger");
  const Object face = kit::FaceOf(pack->Owner());
  kit::Highlight(face, {.size = {kWidth, kOfferHeight}});
  // The piles grow with the offer: number 1 shows silver pile 3 and gold pile 2, number 3 shows
  // silver 5 and gold 4.
  pack->Silver = AddHeap(face, -80, Coin::Silver, number + 2);
  pack->Gold = AddHeap(face, 86, Coin::Gold, number + 1);
  kit::Ribbon(face, {0, kOfferHeight / 2 - 8}, 250, "Front-line offer");
  AddReceipt(pack->Owner(), {0, 52});
  // Hidden from the start, because the offers are all built on the same spot of the shelf.
  pack->Owner()->SetActive(false);
  return pack->Owner();
}

void AddPrize(Object row, Vec2 size, const engine::Sprite& sprite, int amount) {
  AddPrizeCard(row, size, sprite).amount->text = fmt::format("x{}", amount);
}

void AddBonusPrizes(Object sheet) {
  namespace bonus = first_purchase;
  constexpr Vec2 kLarge{170, 160}, kSmall{132, 140};
  // The pitch is a card's width plus a gap of 16, so the four cards span 4 * 170 + 3 * 16 = 728 of
  // the sheet's 860.
  const Object stores = kit::Lineup(sheet, {0, 68}, {kLarge.x + 16, 0});
  AddPrize(stores, kLarge, kit::PileSprite(Coin::Silver, 4), bonus::kSilver);
  AddPrize(stores, kLarge, kit::PileSprite(Coin::Gold, 3), bonus::kGold);
  AddPrize(stores, kLarge, "kit/grenade", bonus::kGrenades);
  AddPrize(stores, kLarge, "kit/medkit", bonus::kMedkits);
  const Object boosts = kit::Lineup(sheet, {0, -98}, {kSmall.x + 17, 0});
  for (const BoostEnum boost : bonus::kBoosts) {
    AddPrize(boosts, kSmall, BoostSprite(boost), bonus::kBoostUses);
  }
}

}  // namespace

// `control` has to be something that gets presses, or its receipt never becomes the last one
// pressed. `at` is measured from the control.
void AddReceipt(Object control, Vec2 at) {
  const Object slip = kit::Card(control, {.at = at, .size = {164, 70}, .tilt = 8});
  kit::Stamp(slip, {.size = {146, 54}, .text = "Received", .color = kit::kOlive, .tilt = 0});
  slip->SetActive(false);
  control->Add<Receipt>(slip, AddSound(control, "coins"));
}

// Cards of 200, 200 and 344 at -290, -72 and 218 reach from -390 to 390 with gaps of 18. A change
// to one width or place has to keep that sum.
void AddBattleOffers(Object sheet, Vec2 at) {
  const Object shelf = kit::Group(sheet, "Offers", at);
  AddSilverPack(shelf, -290, "SILVER37500", 2);
  AddSilverPack(shelf, -72, "SILVER225000", 3);
  const auto offers = shelf->Add<PurchaseController>();
  offers->Purchase1 = AddOffer(shelf, 1);
  offers->Purchase2 = AddOffer(shelf, 2);
  offers->Purchase3 = AddOffer(shelf, 3);
}

Object AddBonusPanel(Ref<ShopController> shop) {
  constexpr Vec2 kSize{860, 630};
  const Object panel = kit::Group(shop->Owner(), "First purchase", ShopController::kBonusAway);
  // The tap area is the size of the screen, so a tap beside the button counts as well.
  kit::Tappable(panel, kit::ScreenSize())->Add<ShopFirstPurchaseBonus>()->shopController = shop;

  const Object sheet = kit::Book(panel, {.at = {0, -42}, .size = kSize}, kit::Binding::None);
  const Object ribbon = kit::Ribbon(sheet, {0, 258}, 400, "First purchase bonus");
  ribbon->SetLocalScale({1.35f, 1.35f, 1});
  kit::Typed(sheet,
             {.at = {0, 182}, .text = "Buy any pack, and all of this comes with it.", .size = 26});
  AddBonusPrizes(sheet);

  const Object face = kit::Group(kit::Group(sheet, "Button", {0, -230}), "Face");
  kit::Heading(kit::Surface(face, "kit/plate_go", {.size = {280, 72}}),
               {.text = "To the bank", .size = 40, .color = kit::kCream});
  // The button is looks only. The panel takes the press, so the feedback sits there and is given
  // the button's face to work on.
  panel->Add<kit::PressFeedback>(face);
  return panel;
}

void AddSpecialOffer(Object parent, Vec2 at) {
  const Object tile = kit::Tile(parent, at, kit::PileSprite(Coin::Gold, 5), "Special offer", 120);
  const Object glass = kit::Glass(tile, {.at = {0, -88}, .size = {132, 38}});
  tile->Add<SpecialOfferButton>()->textMesh =
      kit::Number(glass, {.width = 120, .color = kit::kCream});
}

}  // namespace game::scenes
