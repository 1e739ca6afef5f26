/*
 * Shows and hides the slot machine, and picks the picture for a prize. Showing brings the free
 * spin buttons and the badge up to date, and hiding first ends the rolls that are still running.
 * Cash and gold get a larger heap for a larger amount, while other prizes have one picture each.
 */
#include "progression/slots/slot_controller.h"

#include <algorithm>

#include "progression/slots/drum_controller.h"
#include "progression/slots/slot_button.h"

namespace game {
namespace {

/// The most that each heap but the largest stands for.
using HeapLimits = std::array<int, 4>;
constexpr HeapLimits kCashLimits = {850, 2500, 5500, 15000};
constexpr HeapLimits kGoldLimits = {3, 7, 25, 100};

size_t HeapFor(int amount, const HeapLimits& limits) {
  // Limits must ascend and are inclusive: 850 in cash gives heap 0, 851 gives heap 1, and anything
  // above 15000 gives heap 4, the last.
  return std::ranges::lower_bound(limits, amount) - limits.begin();
}

}  // namespace

float SlotController::Show() {
  Owner()->SetActive(true);
  // Midnight may have passed since the menu was loaded.
  for (const auto& button : Owner()->GetAllInChildren<FreeSpinButton>()) button->Refresh();
  SlotButton::RefreshNewIco();
  return 0;
}

float SlotController::Hide() {
  for (const auto& drum : Owner()->GetAllInChildren<DrumController>()) drum->FinishSpin();
  Owner()->SetActive(false);
  return 0;
}

const engine::Sprite& SlotController::GetSpriteByEnum(ItemEnum kind, int amount) const {
  switch (kind) {
    case ItemEnum::CASH:
      return CashTextures[HeapFor(amount, kCashLimits)];
    case ItemEnum::GOLD:
      return GoldTextures[HeapFor(amount, kGoldLimits)];
    case ItemEnum::GRANADE:
      return ItemsTextures[0];
    case ItemEnum::MEDKIT:
      return ItemsTextures[1];
    default:
      // A boost numbered 1 takes picture 2, the first after the grenade and the medkit. An index
      // past the end throws.
      return ItemsTextures.at(1 + size_t(BoostOf(kind)));
  }
}

}  // namespace game
