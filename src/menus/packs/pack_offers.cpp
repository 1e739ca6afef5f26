/*
 * Fills in the pack tiles and decides which of three offers is visible. A tile looks up its
 * figures in the purchase catalogue by pack id, and a tap passes that id to the shop. Each offer
 * has a stored mark, set whenever the offer is switched on, and the random choice reads these
 * marks to avoid repeats.
 */
#include "menus/packs/pack_offers.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/widgets/text.h"
#include "foundation/stored_value.h"
#include "foundation/tables/mission_data.h"
#include "foundation/tables/purchase_data.h"
#include "menus/shop/shop_controller.h"

namespace game {
namespace {

/// Whether each offer has been made.
const std::array kMarks = {StoredValue::Local("Purchase1"), StoredValue::Local("Purchase2"),
                           StoredValue::Local("Purchase3")};

}  // namespace

std::string PriceOfPack(std::string_view id) {
  return fmt::format("{}$", PurchaseData::GetRealPriceInUSD(id));
}

void SinglePurchaseItem::OnCreate() {
  if (Gold) Gold->text = std::to_string(PurchaseData::GetRealGold(IAPValue));
  if (Silver) Silver->text = std::to_string(PurchaseData::GetRealSilver(IAPValue));
  ShowPrice();
}

void SinglePurchaseItem::ShowPrice() {
  if (priceLoaded || !Price) return;
  Price->text = PriceOfPack(IAPValue);
  priceLoaded = true;
}

float SinglePurchaseItem::Clicked() {
  ShopController::ItemPurchased(IAPValue);
  return 0;
}

void PurchaseController::Clear() {
  for (const StoredValue& mark : kMarks) mark.Set(false);
}

// The remainder picks the offer: for mission 7, 7 % 3 is 1, so Purchase2 appears.
void PurchaseController::OnCreate() { TurnOn(MissionData::MissionToRun % kOfferCount); }

void PurchaseController::TurnOn(int i) {
  if (i < 0 || i >= kOfferCount) return;
  kMarks[i].Set(true);
  std::array{Purchase1, Purchase2, Purchase3}[i]->SetActive(true);
}

// Tries the offers in a circle from a random one: from 2 the order is 2, 0, 1. If all are marked,
// it clears the marks and starts over, and the second pass then finds a free one.
void PurchaseController::Init() {
  const int first = engine::Dice().Range(0, kOfferCount);
  for (int step = 0; step < kOfferCount; ++step) {
    const int offer = (first + step) % kOfferCount;
    if (!kMarks[offer].IsSet()) return TurnOn(offer);
  }
  Clear();
  Init();
}

}  // namespace game
