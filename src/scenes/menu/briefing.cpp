/*
 * Builds the mission briefing as a hidden pane: a sliding book with name, orders, objective,
 * reward and danger. MissionPopup gets the labels, skulls and sounds to work with, and the menu
 * gets the pane. The two buttons are bound to the popup's own methods, for playing and for
 * closing.
 */
#include "progression/map/mission_popup.h"
#include "scenes/menu/panes.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Align;
using kit::Object;
using kit::Vec2;

constexpr Vec2 kSize{860, 620};
constexpr float kLeft = -345;
constexpr float kTextWidth = 720;
constexpr float kRewardRow = -196;

void AddCaption(Object page, float x, const char* text) {
  kit::Typed(
      page,
      {.at = {x, -122}, .text = text, .size = 20, .align = Align::Left, .color = kit::kFadedInk});
}

kit::Label AddReward(Object page, float x, kit::Coin coin) {
  kit::Picture(
      page,
      {.at = {x + 38, kRewardRow + 22}, .size = {84, 64}, .sprite = kit::PileSprite(coin, 2)});
  return kit::Number(page, {.at = {x + 38, kRewardRow - 36}, .size = 38, .width = 100});
}

Object AddSkull(Object page, int place) {
  // The skull is drawn twice in one place, 62 units from its neighbour. Only the upper picture is
  // returned, so hiding it leaves the faint shade as an empty place in the row.
  kit::PictureOptions skull = {
      .at = {-60 + 62 * place, kRewardRow + 8}, .size = Vec2(64), .sprite = "kit/skull"};
  const auto shade = kit::Picture(page, skull);
  shade->color = kit::kInk;
  shade->opacity = 0.16f;
  return kit::Picture(page, skull)->Owner();
}

}  // namespace

void AddBriefing(const MenuStage& stage) {
  const Object pane = stage.menu->MissionPopup = kit::Group(stage.root, "Briefing");
  const auto briefing = pane->Add<MissionPopup>();
  briefing->controller = stage.menu;
  briefing->ShowHideAudio = AddSound(pane, "paper");
  briefing->TypeWriterAudio = AddSound(pane, "typewriter", {.loop = true});
  const SlidingBook book = AddBook(pane, MissionPopup::kSlide, kSize.x);
  briefing->Popup = book.book;
  // Takes the same slide as the book, so that the two agree on the movement.
  AddFollowingDimmer(pane, book.book, MissionPopup::kSlide);

  const Object page = kit::Book(book.content, {.size = kSize});
  // Titles and paragraphs are placed by their middle, and captions by their left edge: -345 + 360
  // = 15 lines them up.
  const float middle = kLeft + kTextWidth / 2;
  briefing->Name = kit::Title(page, {.at = {middle, 196}, .width = kTextWidth});
  briefing->Desc = kit::Paragraph(page, {.at = {middle, 84}, .box = {kTextWidth, 170}, .size = 31});
  briefing->Desc->lineSpacing = 1.3f;
  // The orders are what the page is for, so hints keep clear of them as of the headings.
  kit::MarkLandmark(briefing->Desc->Owner());

  const Object objective = kit::Inset(page, {.at = {middle, -52}, .size = {kTextWidth, 76}});
  kit::Picture(objective, {.at = {-312, 0}, .size = Vec2(58), .sprite = "kit/target"});
  briefing->ConditionToWin = kit::Heading(
      objective, {.at = {-270, 0}, .width = 450, .align = Align::Left, .color = kit::kRed});
  kit::MarkLandmark(briefing->ConditionToWin->Owner());
  kit::Stamp(objective, {.at = {272, 6}, .size = {164, 54}, .text = "Urgent", .color = kit::kNavy});

  AddCaption(page, kLeft, "Reward");
  briefing->NormalCoins = AddReward(page, kLeft + 4, kit::Coin::Silver);
  briefing->GoldCoins = AddReward(page, kLeft + 116, kit::Coin::Gold);
  AddCaption(page, -88, "Danger");
  briefing->EasySkull = AddSkull(page, 0);
  briefing->MediumSkull = AddSkull(page, 1);
  briefing->HardSkull = AddSkull(page, 2);

  Bind(kit::Button(page,
                   {.at = {255, kRewardRow}, .size = {240, 92}, .label = "Play", .tone = kit::Go}),
       briefing, &MissionPopup::Play);
  // The button's centre lies 14 units in from the page's upper right corner, at 416 and 296.
  Bind(kit::CloseButton(page, kSize / 2.f - 14.f), briefing, &MissionPopup::X);
  // The pane is hidden once it is complete, and waits for the menu, which holds it as
  // MissionPopup.
  pane->SetActive(false);
}

}  // namespace game::scenes
