/*
 * Runs the silver shop that opens over a mission. Enabling it stops game time, writes both texts
 * and listens for credited packs, and each credit refreshes the silver and the item counts.
 * CloseShop starts time again and hides the shop.
 */
#include "menus/bank/buy_silver_hud_controller.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "menus/shop/shop_controller.h"
#include "mission/game_controller.h"
#include "mission/guns/gun_controller.h"
#include "mission/hud/buy_item_hud_controller.h"
#include "mission/player/player_controller.h"

namespace game {

void BuySilverHUDController::OnEnable() {
  // The scale stays 0 until CloseShop::Clicked sets it back; OnDisable leaves it alone.
  engine::time::SetScale(0);
  UpdateCSCost();
  UpdateSilverAmount();
  ShopController::PurchaseCompleted.Subscribe(this, &BuySilverHUDController::OnPackCredited);
}

void BuySilverHUDController::OnDisable() { ShopController::PurchaseCompleted.Unsubscribe(this); }

void BuySilverHUDController::OnPackCredited() {
  UpdateSilverAmount();
  // The first pack also brings grenades and medkits.
  GameController::instance->buyItemHUDController->UpdateAmount();
}

void BuySilverHUDController::UpdateCSCost() {
  // With no gun in hand, the text keeps what it last showed.
  if (const auto gun = GameController::instance->playercontroller->GunInHand()) {
    SliverCSCost->text = fmt::format("I magazine cost : {}", gun->CsCost);
  }
}

void BuySilverHUDController::UpdateSilverAmount() {
  SilverAmount->text =
      fmt::format("Your silver: {}", Global::GetCurency(CurrencyEnum::NormalCoins));
}

float CloseShop::Clicked() {
  engine::time::SetScale(1);
  Shop->SetActive(false);
  return 0;
}

}  // namespace game
