/*
 * Builds the rating popup as three stages under one root: the question with its stars, the form
 * for a message, and the thanks with the pay. One RaterWindow on that root holds the stages,
 * prizes and labels that the helpers create, which is why it is added before them. Some buttons
 * are bound to its methods, while the stars and the Later button carry components of their own.
 * The root is switched off once everything is in place.
 */
#include <tuple>
#include <utility>

#include "engine/widgets/text_field.h"
#include "menus/button.h"
#include "scenes/menu/panes.h"
#include "scenes/menu/prize_card.h"
#include "scenes/sounds.h"
#include "services/rater/rater_window.h"

namespace game::scenes {
namespace {

using kit::Coin;
using kit::Object;
using kit::Vec2;
using Window = kit::Ref<RaterWindow>;
/// A prize, and the label of its amount.
using Badge = std::pair<Object, kit::Label>;

constexpr Vec2 kSize{780, 560};
constexpr Vec2 kAnswerSize{210, 72};
constexpr float kButtonRow = -196;
/// The level-up popup may open in the same moment, and comes first.
constexpr float kDepth = kit::depth::kPopup + 6;

constexpr int kStars = 5;
// Ratings from 1 to 3 get the thanks button, and 4 and 5 the one that rates the app.
constexpr int kMostStarsOfALowRating = 3;

// Each stage is a complete popup with its own sheet and close button, and all the close buttons
// lead to the same CloseAction. The depth is 0 because the common root already stands at kDepth.
Object AddStage(Object root, const std::string& title, Window window) {
  const kit::Dialog dialog = kit::Popup(root, {.size = kSize, .title = title, .z = 0});
  Bind(kit::CloseButton(dialog.sheet, kSize / 2.f - 14.f), window, &RaterWindow::CloseAction);
  return dialog.root;
}

void AddMessage(Object parent, float y, const std::string& text) {
  kit::Paragraph(
      parent,
      {.at = {0, y}, .box = {660, 70}, .text = text, .size = 26, .align = kit::Align::Centre});
}

/// A heap of coins over its amount.
Badge AddPrize(Object row, Coin coin) {
  const PrizeCard prize = AddPrizeCard(row, {190, 180}, kit::PileSprite(coin, 3));
  return {prize.card, prize.amount};
}

Object AddPrizeRow(Object stage) { return kit::Lineup(stage, {0, -40}, {220, 0}); }

// The compact form of AddPrize, for a prize that shares its row with a button. It returns the same
// pair, so the window's fields are filled in the same way.
Badge AddSmallPrize(Object row, Coin coin) {
  const auto price = kit::Price(row, {.coin = coin, .size = 40});
  return {price->Owner(), price->amount};
}

void AddStars(Object parent) {
  kit::Inset(parent, {.at = {0, -40}, .size = {670, 180}});
  for (int stars = 1; stars <= kStars; ++stars) {
    // The third star is in the middle, so the five stand at -252, -126, 0, 126 and 252. This holds
    // only while kStars is 5.
    const Vec2 at(126 * (stars - 3), -26);
    const Object star = kit::Pressable(parent, at, Vec2(116));
    // The picture grows with the rating, from 80 for one star to 120 for five, while the pressable
    // area stays 116 for each.
    kit::Picture(kit::FaceOf(star), {.size = Vec2(70 + 10 * stars), .sprite = "kit/star"});
    kit::Number(kit::FaceOf(star), {.at = {0, -76}, .text = std::to_string(stars)});
    if (stars <= kMostStarsOfALowRating) {
      star->Add<AppRaterThanksButton>();
    } else {
      star->Add<RateAppButton>();
    }
  }
}

// The positions are parameters because the plain group has two answers, at -135 and 135, and the
// rewarded one has three, at -230, 0 and 230. With buttons 210 wide, the three are left with gaps
// of 20.
void AddOtherAnswers(Object parent, float laterX, float feedbackX, Window window) {
  kit::Button(
      parent,
      {.at = {laterX, kButtonRow}, .size = kAnswerSize, .label = "Later", .tone = kit::Steel})
      ->Add<LaterButton>();
  Bind(kit::Button(parent,
                   {.at = {feedbackX, kButtonRow}, .size = kAnswerSize, .label = "Write to us"}),
       window, &RaterWindow::FeedBackAction);
}

void AddRateStage(Object root, Window window) {
  const Object stage = window->windowRate = AddStage(root, "Enjoying Corbask?", window);

  // The plain and rewarded groups are alternatives for the same stage: their messages and answers
  // take up the same heights, so they are meant to be seen one at a time. The window holds both.
  const Object plain = window->plainControls = kit::Group(stage, "Plain");
  AddMessage(plain, 112, "Headquarters wants your report.\nTap a star to rate the game.");
  AddStars(plain);
  AddOtherAnswers(plain, -135, 135, window);

  const Object rewarded = window->rewardedControls = kit::Group(stage, "Rewarded");
  AddMessage(rewarded, 112, "Rate the game or write to us,\nand the paymaster will see you right.");
  const Object prizes = AddPrizeRow(stage);
  // The pair is unpacked straight into two fields of the window: the card as an object, and the
  // label of its amount.
  std::tie(window->softGO, window->softReward) = AddPrize(prizes, Coin::Silver);
  std::tie(window->hardGO, window->hardReward) = AddPrize(prizes, Coin::Gold);
  AddOtherAnswers(rewarded, -230, 0, window);
  Bind(kit::Button(rewarded, {.at = {230, kButtonRow},
                              .size = kAnswerSize,
                              .label = "Rate now",
                              .tone = kit::Go,
                              .icon = "kit/star"}),
       window, &RaterWindow::Rate);
}

// A card that carries a text field. The field needs two paragraphs: the label, kept as a component
// to be written to, and the placeholder, kept as an object that can be switched on and off whole.
kit::Ref<engine::TextField> AddTextField(Object parent, Vec2 at, Vec2 size) {
  const Object card = kit::Card(parent, {.at = at, .size = size});
  // The text keeps a margin of 25 at either side and 18 above and below. For the feedback form of
  // 670 by 270 the box is 620 by 234.
  const Vec2 box = size - Vec2(50, 36);
  const auto field = card->Add<engine::TextField>();
  field->maxLength = 240;
  field->longestWord = 42;
  field->label = kit::Paragraph(card, {.box = box, .size = 24});
  field->placeholder = kit::Paragraph(card, {.at = {20, 0},
                                             .box = box,
                                             .text = "Type your message here.",
                                             .size = 24,
                                             .color = kit::kFadedInk})
                           ->Owner();
  return field;
}

void AddFeedbackStage(Object root, Window window) {
  const Object stage = window->windowFeedback = AddStage(root, "What should we do better?", window);
  window->userFeedBack = AddTextField(stage, {0, 12}, {670, 270});

  const Object row = kit::Lineup(stage, {0, kButtonRow}, {225, 0});
  std::tie(window->feedbackSoftGO, window->feedbackSoftReward) = AddSmallPrize(row, Coin::Silver);
  std::tie(window->feedbackHardGO, window->feedbackHardReward) = AddSmallPrize(row, Coin::Gold);
  Bind(kit::Button(row, {.label = "Send", .tone = kit::Go, .icon = "kit/menu_share"}), window,
       &RaterWindow::SubmitFeedBack);
}

void AddRewardStage(Object root, Window window) {
  const Object stage = window->windowRateReward = AddStage(root, "Thank you, soldier!", window);
  AddMessage(stage, 112, "Your report has reached headquarters.\nHere is your pay.");
  const Object prizes = AddPrizeRow(stage);
  std::tie(window->rateSoftGO, window->rateSoftReward) = AddPrize(prizes, Coin::Silver);
  std::tie(window->rateHardGO, window->rateHardReward) = AddPrize(prizes, Coin::Gold);
  const Object claim =
      kit::Button(stage, {.at = {0, kButtonRow}, .label = "Claim", .tone = kit::Brass});
  Bind(claim, window, &RaterWindow::TryClaim);
  // The sound is put on the popup's parent and not on the popup, so that switching the popup off
  // does not also switch off the object that plays it.
  claim->Get<Button>()->Click = AddSound(root->Parent(), "coins");
}

}  // namespace

// The root is stored in the popups controller, which is how the rest of the menu reaches this
// popup while it is inactive.
void AddRaterPopup(const MenuStage& stage) {
  const Object root = stage.popups->AppRater = kit::Group(stage.root, "Rater", {}, kDepth);
  const Window window = root->Add<RaterWindow>();
  AddRateStage(root, window);
  AddFeedbackStage(root, window);
  AddRewardStage(root, window);
  root->SetActive(false);
}

}  // namespace game::scenes
