/*
 * Fills in and opens the popups of a scene and runs the action behind the button that is tapped. A
 * request writes the texts, stores its actions and then shows the popup. The information, gold and
 * silver popups share one pair of button actions, so the latest request decides what their buttons
 * do. A tap locks further taps for a moment, hides these three popups and runs the stored action.
 * The suggestion popup keeps an action of its own.
 */
#include "menus/popups/popup_controller.h"

#include <utility>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/device.h"
#include "foundation/global.h"
#include "foundation/stored_value.h"
#include "menus/bank/bank_items_controller.h"
#include "menus/menu_controller.h"
#include "mission/input/clicker.h"
#include "progression/profile/level_up.h"

namespace game {
namespace {

using Object = PopupController::Object;
using enum CurrencyEnum;

constexpr engine::Color kAmountInk{0.34f, 0.3f, 0.23f};
constexpr engine::Color kShortInk{0.69f, 0.1f, 0.04f};
constexpr float kAnswerLock = 0.5f;

const auto kRateGame = StoredValue::Local("RateGame");

// The closer keeps its own copy of the reference and tests it only when called, so an empty one is
// passed over.
engine::Action CloserOf(Object popup) {
  return [popup] {
    if (popup) popup->SetActive(false);
  };
}

// Replaces any back action that was pending, so the back key closes this popup alone.
void Open(Object popup) {
  popup->SetActive(true);
  Global::BackAction = CloserOf(popup);
}

/// The lock runs down in game time, so it would never end while the game stands still.
void LockTaps() {
  if (engine::time::Scale() != 0) Clicker::lockTime += kAnswerLock;
}

void ShowIfAny(const engine::Sprite& sprite, Object part, engine::SpriteRenderer& picture) {
  part->SetActive(!sprite.empty());
  picture.sprite = sprite;
}

}  // namespace

// The instance is used only when the device is offline, to show the message.
bool PopupController::RequireConnection() {
  if (Device::IsConnected()) return true;
  instance->ShowInfoPopup("No internet connection.");
  return false;
}

void PopupController::ShowInfoPopup(const std::string& desc, Action b1) {
  InfoPopupDesc->text = desc;
  // Stored even when empty, which drops the action of an earlier request.
  Button1Action_ = std::move(b1);
  InfoPupup->SetActive(true);
  Global::AppendBackAction(CloserOf(InfoPupup));
}

void PopupController::ShowBuyItemGoldPopup(int Amount, Action b1, Action b2,
                                           const std::string& desc) {
  ShowPrice({GoldCoins, Amount, std::move(b1), desc}, std::move(b2), true);
}

void PopupController::ShowBuyItemNormalPopup(int Amount, Action b1, Action b2,
                                             const std::string& desc) {
  ShowPrice({NormalCoins, Amount, std::move(b1), desc}, std::move(b2), true);
}

void PopupController::ShowBuyItemNoEnoughtGoldPopup(int Amount, Action b1, Action b2,
                                                    const std::string& desc) {
  // The bank's focus is set before the popup opens, so it is in place if the player goes on to the
  // bank.
  BankItemsController::BankFocus = BankItemsController::kFirstGoldRow;
  ShowPrice({GoldCoins, Amount, std::move(b1), desc}, std::move(b2), false);
}

void PopupController::ShowBuyItemNoEnoughtNormalPopup(int Amount, Action b1, Action b2,
                                                      const std::string& desc) {
  BankItemsController::BankFocus = BankItemsController::kFirstSilverRow;
  ShowPrice({NormalCoins, Amount, std::move(b1), desc}, std::move(b2), false);
}

// The price may equal the balance: with 100 coins a price of 100 asks for confirmation, and 101
// counts as short. When the player is short, `buy` is dropped and button 1 runs `whenShort`
// instead.
void PopupController::Offer(Purchase purchase) {
  if (Global::GetCurency(purchase.currency) >= purchase.price) {
    return ShowPrice(std::move(purchase), {}, true);
  }
  if (!purchase.whenShort) purchase.whenShort = [this] { GoToShop(); };
  if (purchase.currency == GoldCoins) {
    ShowBuyItemNoEnoughtGoldPopup(purchase.price, std::move(purchase.whenShort), {});
  } else {
    ShowBuyItemNoEnoughtNormalPopup(purchase.price, std::move(purchase.whenShort), {});
  }
}

// Each way of asking for a price ends here. Any currency other than gold uses the silver popup.
// The colour of the amount and PlayCoins both follow `affordable`, so they agree with each other.
void PopupController::ShowPrice(Purchase purchase, Action decline, bool affordable) {
  const bool inGold = purchase.currency == GoldCoins;
  const auto amount = inGold ? BuyItemGoldPopupAmount : BuyItemNormalPopupAmount;
  amount->text = std::to_string(purchase.price);
  amount->color = affordable ? kAmountInk : kShortInk;
  (inGold ? BuyItemGoldPopupDesc : BuyItemNormalPopupDesc)->text = purchase.question;
  PlayCoins = affordable;
  Button1Action_ = std::move(purchase.buy);
  Button2Action_ = std::move(decline);
  Open(inGold ? BuyItemGoldPopup : BuyItemNormalPopup);
}

// The order matters because the action may open another popup. Hiding first keeps that popup and
// its back action from being wiped. Emptying the field before the call means that an action stored
// meanwhile survives, and that a second tap does not run the old one again.
void PopupController::Answer(Action& action) {
  LockTaps();
  HidePopup();
  if (const auto pending = std::exchange(action, nullptr)) pending();
}

void PopupController::Button1NoHide() {
  LockTaps();
  // Runs a copy, so the action can replace the stored one while it is running. The popup stays
  // open and the action stays stored, so another tap repeats it.
  if (const auto pending = Button1Action_) pending();
}

void PopupController::HidePopup() {
  // The closers belong to popups that are about to be hidden, so they must not stay pending.
  Global::BackAction = nullptr;
  for (const Object& popup : {BuyItemNormalPopup, BuyItemGoldPopup, InfoPupup}) {
    popup->SetActive(false);
  }
}

void PopupController::GoToShop(const std::string& msg) { menuController->ShowShopBank(msg); }

void PopupController::ShowExitPopup() { ExitPopup->SetActive(!ExitPopup->IsActive()); }

void PopupController::ShowLevelUp(int SilverCoins, int GoldCons, const engine::Sprite& Boost,
                                  const engine::Sprite& FirstSprite,
                                  const engine::Sprite& SecondSprite, Action ChcekIt) {
  if (LevelUpSound) LevelUpSound->Play();
  levelUP->SilverReward->text = fmt::format("x{}", SilverCoins);
  levelUP->GoldReward->text = fmt::format("x{}", GoldCons);
  levelUP->BoostAmount->text = fmt::format("x{}", LevelUP::kBoostUses);
  levelUP->ChcekItButton = std::move(ChcekIt);
  ShowIfAny(Boost, levelUP->BoostRewardObj, *levelUP->BoostSptiteplaceHolder);
  // The frame around both unlocked items shows if either has a sprite. With only the second one
  // set, the frame and the second part are visible and the first part is hidden.
  levelUP->UnlockItems->SetActive(!FirstSprite.empty() || !SecondSprite.empty());
  ShowIfAny(FirstSprite, levelUP->FirstUnlockItems, *levelUP->FirstItemUnlockedSprite);
  ShowIfAny(SecondSprite, levelUP->SecondUnlockItems, *levelUP->SecondItemUnlockedSprite);
  Open(levelUP->Owner());
}

void PopupController::ShowSuggestionPopup(const engine::Sprite& sprite, Action action) {
  SuggestionPopupPlaceHolder->sprite = sprite;
  SuggestionPopupAction_ = std::move(action);
  Open(SuggestionPopup);
}

void PopupController::CloseSuggestionPopup() { SuggestionPopup->SetActive(false); }

void PopupController::CheckItSuggestionPopup() {
  // Unlike in Answer, the action runs while the popup is still open, and it stays stored
  // afterwards.
  if (const auto pending = SuggestionPopupAction_) pending();
  CloseSuggestionPopup();
}

bool PopupController::RateGame() { return kRateGame.IsSet(); }

void PopupController::SetRateGame(bool rated) { kRateGame.Set(rated); }

void PopupController::ShowAppRater() {
  // The flag is static, so it outlives the scene, and WillShowAppRater stays false until the
  // program ends.
  ShowAppRaterInThisSesion_ = true;
  Open(AppRater);
}

}  // namespace game
