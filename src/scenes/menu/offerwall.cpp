/*
 * Adds the free-gold tile to the start screen, and a hidden popup with a single offer under the
 * stage's root. The OfferwallPage component ties it together: it receives the popup, the sign-up
 * button and the "Signed" stamp, and the presses on the button and the cross are bound to its
 * methods.
 */
#include "platform/offerwall.h"

#include "menus/button.h"
#include "progression/daily/free_gold_button.h"
#include "scenes/menu/panes.h"
#include "scenes/sounds.h"
#include "services/offerwall/offerwall_page.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Vec2;

constexpr Vec2 kSize{820, 520};

void AddOffer(Object sheet, kit::Ref<OfferwallPage> page) {
  const Object card = kit::Card(sheet, {.at = {0, 14}, .size = {710, 240}});
  kit::Rays(card, {-245, 14}, 220);
  kit::Picture(
      card, {.at = {-245, 22}, .size = Vec2(150), .sprite = kit::PileSprite(kit::Coin::Gold, 4)});
  // The amount comes from the platform's constant, so the card follows when that changes.
  kit::Price(card, {.at = {-245, -80},
                    .coin = kit::Coin::Gold,
                    .text = std::to_string(platform::Offerwall::kOfferGold),
                    .size = 44});
  kit::Heading(card, {.at = {-130, 78},
                      .text = "Join the Railway Volunteers",
                      .size = 40,
                      .align = kit::Align::Left,
                      .color = kit::kRed});
  kit::Paragraph(card, {.at = {100, 14},
                        .box = {460, 64},
                        .text = "Every new name on the roll draws a bounty from the paymaster."});

  // The button and the stamp share this place, since one stands in for the other: an offer is
  // either open or taken.
  const Vec2 place(210, -64);
  page->OpenOffer = kit::Button(card, {.at = place, .label = "Sign up", .tone = kit::Brass});
  Bind(page->OpenOffer, page, &OfferwallPage::TakeOffer);
  page->OpenOffer->Get<Button>()->Click = AddSound(page->Owner(), "stamp");
  page->TakenOffer =
      kit::Stamp(card, {.at = place, .size = {210, 64}, .text = "Signed", .tilt = 6});
}

}  // namespace

void AddOfferwall(const MenuStage& stage) {
  kit::Tile(stage.start.offers, {-85, -80}, kit::PileSprite(kit::Coin::Gold, 3), "Free gold", 112)
      ->Add<FreeGoldButton>();

  // The component sits on the outer group and not on the popup's root. Hiding the root below
  // therefore leaves the component's own object active.
  const auto page = kit::Group(stage.root, "Offerwall")->Add<OfferwallPage>();
  const auto [root, sheet, title] = kit::Popup(page->Owner(), {.size = kSize, .title = "Offers"});
  page->Page = root;
  root->SetActive(false);
  AddOffer(sheet, page);
  kit::Paragraph(
      sheet,
      {.at = {0, -168},
       .box = {680, 60},
       .text =
           "Each offer pays once: when you close this page,\nor else when the game starts again.",
       .align = kit::Align::Centre,
       .color = kit::kFadedInk});
  // Half the size less 14 each way, (396, 246), is just inside the top right corner.
  Bind(kit::CloseButton(sheet, kSize / 2.f - 14.f), page, &OfferwallPage::Close);
}

}  // namespace game::scenes
