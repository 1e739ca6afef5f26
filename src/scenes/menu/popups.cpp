/*
 * Builds the menu's dialogs: two price popups, a notice, a suggestion and the question before
 * quitting. All of them start from HiddenPopup, so they exist from the beginning and are merely
 * switched on when needed. Their parts are stored in the PopupController, and most buttons get a
 * handle back to it; the quit popup does without the controller and returns its root to the
 * caller.
 */
#include "scenes/menu/popups.h"

#include "menus/button.h"
#include "menus/popups/popup_buttons.h"
#include "mission/hud/mission_buttons.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Ref;
using kit::Vec2;

constexpr Vec2 kSize{640, 440};
constexpr Vec2 kLeftButton{-135, -140};
constexpr Vec2 kRightButton{135, -140};
/// A notice may open over a price, and must dim it too.
constexpr float kNoticeDepth = kit::depth::kPopup - 6;

// The title doubles as the object's name, so both price popups end up with the same one. They are
// told apart by handle, not by name.
kit::Dialog HiddenPopup(Object parent, const std::string& title, float z = kit::depth::kPopup) {
  const kit::Dialog dialog = kit::Popup(parent, {.size = kSize, .title = title, .z = z});
  dialog.root->name = title;
  dialog.root->SetActive(false);
  return dialog;
}

kit::Label Message(Object sheet, float y, float height, const std::string& text = {}) {
  return kit::Paragraph(
      sheet,
      {.at = {0, y}, .box = {530, height}, .text = text, .size = 26, .align = kit::Align::Centre});
}

// Lands at (306, 206), 14 units in from the top right corner.
Object CornerCross(Object sheet) { return kit::CloseButton(sheet, kSize / 2.f - 14.f); }

/// Words the first button of a price popup by whether it pays or leads to more money.
class ConfirmWording : public engine::Component {
 public:
  // PlayCoins belongs to the class, so both price popups read the same flag. Reading it on each
  // call keeps the wording right however often the popup is reused.
  void Animate() override {
    kit::LabelOf(Owner())->text = PopupController::PlayCoins ? "Confirm" : "Get more";
  }
};

// Hands the parts back to the caller, because the controller has separate fields for gold and
// silver.
struct PricePopup {
  Object root;
  kit::Label amount;
  kit::Label desc;
};

PricePopup AddPricePopup(Ref<PopupController> popups, kit::Coin coin) {
  const auto [root, sheet, title] = HiddenPopup(popups->Owner(), "Requisition");
  const kit::Label desc = Message(sheet, 52, 104);
  kit::Inset(sheet, {.at = {0, -48}, .size = {260, 72}});
  const auto price = kit::Price(sheet, {.at = {0, -48}, .coin = coin, .size = 52});

  kit::Button(sheet, {.at = kLeftButton, .label = "Cancel"})->Add<Button2>()->popupController =
      popups;
  const Object confirm =
      kit::Button(sheet, {.at = kRightButton, .label = "Confirm", .tone = kit::Go});
  confirm->Add<Button1>()->popupController = popups;
  confirm->Add<ConfirmWording>();
  const auto till = confirm->Add<Button>();
  // The two names differ only in case: `coins` is a flag and `Coins` the sound.
  till->coins = true;
  // The sound hangs from the popups' group, so hiding this popup doesn't switch off the object
  // that holds it.
  till->Coins = AddSound(popups->Owner(), "coins");
  return {root, price->amount, desc};
}

void AddInfoPopup(Ref<PopupController> popups) {
  const auto [root, sheet, title] = HiddenPopup(popups->Owner(), "Notice", kNoticeDepth);
  popups->InfoPupup = root;
  popups->InfoPopupDesc = Message(sheet, 10, 180);
  // The same component as on a price popup's confirm button, so a change to Button1 affects both.
  // The cross below knows only this popup's root and doesn't go through the controller.
  kit::Button(sheet, {.at = {0, kLeftButton.y}, .label = "OK", .tone = kit::Go})
      ->Add<Button1>()
      ->popupController = popups;
  CornerCross(sheet)->Add<ClosePopup>()->Popup = root;
}

}  // namespace

Ref<PopupController> AddPopups(Object parent) {
  // The controller has to come first, since the popups are hung on its object and their buttons
  // store its handle.
  const auto popups = kit::Group(parent, "Popups")->Add<PopupController>();
  const PricePopup gold = AddPricePopup(popups, kit::Coin::Gold);
  popups->BuyItemGoldPopup = gold.root;
  popups->BuyItemGoldPopupAmount = gold.amount;
  popups->BuyItemGoldPopupDesc = gold.desc;
  const PricePopup silver = AddPricePopup(popups, kit::Coin::Silver);
  popups->BuyItemNormalPopup = silver.root;
  popups->BuyItemNormalPopupAmount = silver.amount;
  popups->BuyItemNormalPopupDesc = silver.desc;
  AddInfoPopup(popups);
  return popups;
}

Object AddExitPopup(Object parent, const std::string& warning) {
  // At the overlay depth instead of the usual popup depth.
  const auto [root, sheet, title] = HiddenPopup(parent, "Quit the game?", kit::depth::kOverlay);
  kit::Picture(sheet, {.at = {0, 56}, .size = Vec2(104), .sprite = "kit/menu_exit"});
  Message(sheet, -46, 84, warning);
  kit::Button(sheet, {.at = kLeftButton, .label = "Quit", .tone = kit::Danger})
      ->Add<ExitFromGameButton>();
  kit::Button(sheet, {.at = kRightButton, .label = "Stay", .tone = kit::Go})
      ->Add<CloseExitFromGamePopup>()
      ->ExitPopup = root;
  return root;
}

void AddSuggestionPopup(Ref<PopupController> popups) {
  const auto [root, sheet, title] = HiddenPopup(popups->Owner(), "Recommended");
  popups->SuggestionPopup = root;
  const Object print = kit::Photograph(sheet, {.at = {0, 2}, .size = {380, 176}, .tilt = 1.5f});
  // Made without a sprite; the controller holds the handle through which a picture can be set.
  popups->SuggestionPopupPlaceHolder = kit::Picture(print, {.size = {340, 146}});
  kit::Button(sheet, {.at = {0, kLeftButton.y}, .label = "Check it", .tone = kit::Go})
      ->Add<SuggestionPopupButton>()
      ->popupController = popups;
  CornerCross(sheet)->Add<SuggestionPopupClose>()->popupController = popups;
}

}  // namespace game::scenes
