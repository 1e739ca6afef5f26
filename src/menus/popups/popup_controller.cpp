#include "menus/popups/popup_controller.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "mission/input/clicker.h"

namespace game {
namespace {

constexpr engine::Color kAmountInk{0.34f, 0.3f, 0.23f};
constexpr float kAnswerLock = 0.5f;

}  // namespace

void PopupController::ShowInfoPopup(const std::string& desc, engine::Action b1) {
  InfoPopupDesc->text = desc;
  Button1Action_ = std::move(b1);
  InfoPupup->SetActive(true);
  Global::AppendBackAction(WhileAlive([this] { InfoPupup->SetActive(false); }));
}

void PopupController::ShowBuyItemGoldPopup(int Amount, engine::Action b1, engine::Action b2) {
  PlayCoins = true;
  BuyItemGoldPopupDesc->text = "Do you want to buy this item? \n It cost:";
  BuyItemGoldPopupAmount->text = std::to_string(Amount);
  BuyItemGoldPopupAmount->color = kAmountInk;
  Button1Action_ = std::move(b1);
  Button2Action_ = std::move(b2);
  BuyItemGoldPopup->SetActive(true);
  Global::BackAction = WhileAlive([this] { BuyItemGoldPopup->SetActive(false); });
}

void PopupController::HidePopup() {
  Global::BackAction = nullptr;
  BuyItemGoldPopup->SetActive(false);
  InfoPupup->SetActive(false);
}

void PopupController::Answer(engine::Action& action) {
  if (engine::time::Scale() != 0) Clicker::lockTime += kAnswerLock;
  HidePopup();
  if (const auto pending = std::exchange(action, nullptr)) pending();
}

}  // namespace game
