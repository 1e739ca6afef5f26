/*
 * Builds the two share popups, one for a mission's result and one for the daily task, and the
 * button that opens the first. Both popups start from the same sheet, which shows a message made
 * by a function and a button that sends it. Each caller then adds its own controller to the root,
 * connects the close button and fills in the reward. The message functions read the current game
 * figures whenever they are called.
 */
#include "scenes/menu/share_popups.h"

#include <fmt/format.h>

#include "foundation/global.h"
#include "menus/sharing/facebook_vell.h"
#include "menus/sharing/share_button.h"
#include "menus/sharing/share_popup.h"
#include "menus/sharing/share_popup_menu.h"
#include "progression/daily/daily_task_contoller.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Align;
using kit::Object;
using kit::Ref;
using kit::Vec2;

constexpr Vec2 kSize{700, 580};
constexpr Vec2 kRewardAt{0, -102};
constexpr Vec2 kSendAt{0, -208};

// What a caller needs to finish a sheet: the root for the controller, the sheet for further
// content, and the close button, which does nothing until a caller adds a component to it.
struct ShareSheet {
  Object root, sheet, close;
};

/// Shows the `message` of the moment, over a box for the reward and the button that sends it.
ShareSheet AddShareSheet(Object parent, std::function<std::string()> message) {
  const auto [root, sheet, title] = kit::Popup(parent, {.size = kSize, .title = "Spread the word"});
  root->name = "Share popup";
  root->SetActive(false);

  const Object letter = kit::Card(sheet, {.at = {0, 92}, .size = {590, 146}, .tilt = -1});
  kit::Picture(letter, {.at = {-222, 0}, .size = Vec2(112), .sprite = "kit/menu_share"});
  const kit::Label words =
      kit::Paragraph(letter, {.at = {62, 0}, .box = {420, 116}, .align = Align::Centre});
  // The text is made anew each frame, so it follows the figures even though the popup is built
  // long before they are known. Both captures are copies, because the callback outlives this
  // function.
  kit::EveryFrame(letter, [words, message] { words->text = message(); });
  kit::Typed(sheet, {.at = {0, -22}, .text = "Copy this for a friend, and receive:", .size = 24});
  kit::Inset(sheet, {.at = kRewardAt, .size = {400, 84}});

  // The button is given the label and not a string, so it can send the words as they stand when it
  // is pressed.
  kit::Button(sheet, {.at = kSendAt, .size = {280, 72}, .label = "Copy and share", .tone = kit::Go})
      ->Add<SendShareButton>()
      ->message = words;
  return {root, sheet, kit::CloseButton(sheet, kSize / 2.f - 14.f)};
}

Object AddCoin(Object parent, Vec2 at, float size, kit::Coin coin) {
  return kit::Picture(parent, {.at = at, .size = Vec2(size), .sprite = kit::CoinSprite(coin)})
      ->Owner();
}

std::string MissionReport() {
  return fmt::format(
      "I held the train in Corbask: {} of the dead put down, {} shots to the head. "
      "Can you do better?",
      FacebookVell::Kills(), FacebookVell::Headshods());
}

std::string CampaignReport() {
  return fmt::format(
      "Level {} in Corbask, and the train still runs. Come and hold the line with me!",
      Global::Lvl());
}

}  // namespace

Ref<SharePopup> AddSharePopup(Object parent) {
  const auto [root, sheet, close] = AddShareSheet(parent, MissionReport);
  const auto popup = root->Add<SharePopup>();
  close->Add<CloseSharePopup>()->sharePopup = popup;

  // The rule lays the reward out along a line at this height, for type of this size.
  constexpr float kLine = 55, kType = 40, kZoom = 1.35f;
  // The group is lowered by the scaled height of the line, 55 * 1.35 = 74.25, so that whatever is
  // placed at kLine inside it ends up level with the middle of the inset at kRewardAt.
  const Object reward = kit::Group(sheet, "Reward", kRewardAt - Vec2(0, kLine * kZoom));
  reward->SetLocalScale({kZoom, kZoom, 1});
  popup->silverIcon = AddCoin(reward, {-104, kLine}, kType, kit::Coin::Silver);
  popup->SilverAmount = kit::Number(reward, {.at = {-48, kLine}, .size = kType, .width = 66});
  popup->goldIcon = AddCoin(reward, {50, kLine}, kType, kit::Coin::Gold);
  popup->GoldAmount = kit::Number(reward, {.at = {94, kLine}, .size = kType});

  popup->receipt = kit::Stamp(
      sheet, {.at = kRewardAt + Vec2(232, 0), .size = {140, 60}, .text = "Paid", .tilt = 14});
  // The sound belongs to the stamp and plays when the stamp is enabled, so showing the receipt is
  // enough to be heard as well as seen. It stays inactive until then.
  AddSound(popup->receipt, "coins", {.playOnEnable = true});
  popup->receipt->SetActive(false);
  return popup;
}

// The button keeps the popup's object, not its component. Its plate, coins and amounts are stored
// in it too, so that it can change them later.
Ref<ShareButton> AddShareButton(Object parent, Vec2 at, float z, Ref<SharePopup> popup) {
  constexpr Vec2 kPlate{350, 68};
  const Object control = kit::Pressable(parent, at, kPlate, z);
  const auto button = control->Add<ShareButton>();
  button->sharePopup = popup->Owner();
  button->sptiterenderer = kit::Surface(kit::FaceOf(control), "kit/plate_steel", {.size = kPlate})
                               ->Get<engine::SpriteRenderer>();

  // The rule moves these about, to either side of depth 0.
  const Object face = kit::Group(kit::FaceOf(control), "Wording", {0, 3}, -2);
  face->SetLocalScale({1.35f, 1.35f, 1});
  // Shares the style of the three texts. It captures by reference, which is fine because it is
  // used only within this function.
  const auto write = [&](float x, const char* text, Align align) {
    return kit::Number(
        face, {.at = {x, -2}, .text = text, .size = 27, .align = align, .color = kit::kCream});
  };
  button->shareText = write(-78, "Share", Align::Centre)->Owner();
  button->silverIcon = AddCoin(face, {-16, -2}, 25, kit::Coin::Silver);
  // The amounts start empty and aligned left, so that they grow away from the coin in front of
  // them.
  button->SilverAmount = write(-1, "", Align::Left);
  button->goldIcon = AddCoin(face, {68, -2}, 25, kit::Coin::Gold);
  button->GoldAmount = write(83, "", Align::Left);
  return button;
}

// Unlike the mission's popup, this one has a single amount and no receipt, and it returns the root
// object instead of the controller.
Object AddDailySharePopup(Object parent, Ref<DailyTaskContoller> tasks) {
  const auto [root, sheet, close] = AddShareSheet(parent, CampaignReport);
  const auto popup = root->Add<SharePopupMenu>();
  popup->dailyTaskContoller = tasks;
  close->Add<CloseSharePopupMenu>()->sharePopupMenu = popup;
  popup->SilverAmount = kit::Price(sheet, {.at = kRewardAt, .size = 54})->amount;
  return root;
}

}  // namespace game::scenes
