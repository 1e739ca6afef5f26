/*
 * Decides from a saved counter whether a crate is due, and fills it with a supply drawn by weight.
 * Once shot, the crate shows its reward on a label, credits it and refreshes the HUD, in that
 * order, so that the HUD reads the new amounts.
 */
#include "enemies/props/crate.h"

#include "enemies/props/reward_text.h"
#include "enemies/weighted_choice.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/saturating.h"
#include "mission/game_controller.h"
#include "mission/hud/buy_item_hud_controller.h"
#include "platform/preferences.h"

namespace game {
namespace {

void AddBoost(BoostEnum boost, int amount) {
  // Setting, unlike adding, leaves alone a boost that is owned for good.
  Global::SetBoostAmount(boost, SaturatingAdd(Global::GetBoostAmount(boost), amount));
}

}  // namespace

void Crate::Break() {
  const auto label = engine::Instantiate(RewardTextTemplate)->Get<RewardText>();
  label->textMesh->text = "+" + std::to_string(Reward);
  label->spriteRenderer->sprite = sprite;

  AddReward();
  gameController->buyItemHUDController->UpdateAmount();
  LeaveBehind(ExplodeFXTemplate);
}

void Crate::AddReward() const {
  switch (itemEnum) {
    case ItemEnum::CASH:
      return Global::CreditBalance(CurrencyEnum::NormalCoins, Reward);
    case ItemEnum::GOLD:
      return Global::CreditBalance(CurrencyEnum::GoldCoins, Reward);
    case ItemEnum::MEDKIT:
      return Global::AddMedkits(Reward);
    case ItemEnum::GRANADE:
      return Global::AddGrenades(Reward);
    // Every item not named above is taken for a boost.
    default:
      return AddBoost(BoostOf(itemEnum), Reward);
  }
}

void CrateController::Start() {
  constexpr char kCounterKey[] = "CratesCounter";
  constexpr int kMissionsPerCrate = 5;

  // With nothing saved the counter reads 5, so the first crate is due at once and 1 is stored. The
  // next four starts store 2, 3, 4 and 5, and the one after them finds 5 and is due again.
  const int missions = platform::Preferences::GetInt(kCounterKey, kMissionsPerCrate);
  const bool due = missions >= kMissionsPerCrate;
  platform::Preferences::SetInt(kCounterKey, due ? 1 : missions + 1);
  if (due) SpawnCrates();
}

void CrateController::SpawnCrates() {
  const auto crate = engine::Instantiate(CrateTemplate, CratePlaceHolders->Position(),
                                         CratePlaceHolders->Rotation())
                         ->Get<Crate>();
  const Supply& supply = RandSupply();
  crate->Reward = supply.Amount;
  crate->itemEnum = supply.itemEnum;
  crate->sprite = supply.sprite;
  crate->gameController = gameController;
  gameController->AddShootingDownObjects(crate->Owner());
}

const Supply& CrateController::RandSupply() const {
  const auto drawn = DrawWeighted(supplys | std::views::transform(&Supply::probability));
  // If no supply has any weight, nothing is drawn and the last one is used. The list must have at
  // least one entry, and the result refers into it.
  return supplys.at(drawn.value_or(supplys.size() - 1));
}

}  // namespace game
