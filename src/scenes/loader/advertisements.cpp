/*
 * Builds two advertisement screens: a house card that promotes the game's own offers, and a mock
 * advertisement with outcomes to choose from. AddHouseCard lays out the posters, a reward strip
 * and a close button, and stores the parts that change in a HouseCard component. MockAdScreen
 * wires its controls to a MockAd component, whose Succeed and Fail report the result of a tap.
 * Both screens use the same overlay depth.
 */
#include "scenes/loader/advertisements.h"

#include <array>

#include "scenes/loader/overlay.h"
#include "services/ads/sources/mock_ad_setter.h"
#include "services/glue/house_card.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Vec2;

// Holds bare pointers to string literals, which live as long as the program, so the table can be
// constexpr.
struct Poster {
  const char* picture;
  Vec2 pictureSize;
  const char* slogan;
  const char* copy;
  const char* place;
};

constexpr std::array<Poster, 3> kPosters = {{
    {"pictures/gun_14",
     {400, 200},
     "Six barrels.\nNo arguments.",
     "The Carousel clears a platform faster than the last train home.",
     "In the armory"},
    // A portrait fills the frame, which crops it a little at the foot.
    {"pictures/portrait_mercenary_2",
     {420, 504},
     "Never ride\nalone.",
     "A second gun on the wagon sees what you miss. Hire one today.",
     "Mercenaries wanted"},
    {"pictures/card_boss_1",
     {310, 372},
     "He is on\nthe line.",
     "Grenades, medkits and armor: stock up before you meet him.",
     "In the shop"},
}};

// Lays out one page: the photograph on the left, and slogan, rule, copy and ribbon in a column
// centred at x = 232.
Object AddPoster(Object screen, const Poster& poster) {
  const Object page = kit::Page(screen, {.at = {0, 14}, .size = {900, 500}, .tilt = 1});
  const Object print = kit::Photograph(page, {.at = {-200, 0}, .size = {420, 410}, .tilt = 2});
  const Object window = kit::ListFrame(print, {}, {400, 390});
  kit::Rays(window, {}, 760);
  // A picture taller than the 390 of its frame is moved down by half the excess, so its top edge
  // meets the frame's and the foot is cropped. For the portrait that is (504 - 390) / 2 = 57. The
  // 200 and 372 of the others give a negative value, which is raised to 0 and leaves them centred.
  const float overHeight = std::max(0.f, poster.pictureSize.y - 390) / 2;
  kit::Picture(window,
               {.at = {0, -overHeight}, .size = poster.pictureSize, .sprite = poster.picture});

  constexpr float kColumn = 232;
  kit::Heading(
      page,
      {.at = {kColumn, 122}, .text = poster.slogan, .size = 74, .width = 370, .color = kit::kRed})
      ->lineSpacing = 0.95f;
  kit::Rule(page, {kColumn, 32}, 350);
  kit::Paragraph(page, {.at = {kColumn, -42},
                        .box = {360, 120},
                        .text = poster.copy,
                        .size = 24,
                        .align = kit::Align::Centre});
  kit::Ribbon(page, {kColumn, -162}, 340, poster.place);
  return page;
}

// Reads card.screen, so that has to be set first. Strip, bar and text are kept in the card, which
// can then update them without a search.
void AddRewardStrip(HouseCard& card) {
  const Object strip = card.rewardStrip =
      kit::Glass(card.screen, {.at = {0, -310}, .size = {680, 80}});
  kit::Picture(strip, {.at = {-292, 0}, .size = Vec2(58), .sprite = "kit/coin_gold"});
  card.rewardFill = kit::Bar(strip, {.at = {-76, 0}, .size = {340, 28}, .color = kit::kGold});
  card.rewardText = kit::Number(strip, {.at = {215, 0}, .size = 36, .color = kit::kCream});
}

}  // namespace

void AddHouseCard() {
  const Object root = kit::Canvas("House card", 0, kOverlayLayer);
  // The component sits on the root and not on the screen, so hiding the screen does not switch the
  // card off with it.
  const auto card = root->Add<HouseCard>();
  const Object screen = card->screen =
      OverlayScreen("Advertisement", overlay_depth::kAdvertisement);
  screen->SetParent(root);
  // Hidden until it is called for, and before its content is added.
  screen->SetActive(false);

  kit::TitleArt(screen, 3);
  kit::Dimmer(screen, 2);
  kit::Picture(kit::Anchored(screen, kit::Edge::TopLeft),
               {.at = {140, -58}, .size = {240, 86}, .sprite = "kit/logo"});
  kit::Typed(screen, {.at = {0, 326}, .text = "Advertisement", .color = kit::kPaper});
  // All pages are laid in the same place, and the card receives them in the order of kPosters.
  for (const Poster& poster : kPosters) card->posters.push_back(AddPoster(screen, poster));
  AddRewardStrip(*card);
  kit::Button(kit::Anchored(screen, kit::Edge::TopRight), {.at = {-112, -56},
                                                           .size = {184, 72},
                                                           .label = "Close",
                                                           .tone = kit::Danger,
                                                           .icon = "kit/cross"})
      ->Add<CloseAd>();
}

Object MockAdScreen() {
  using Zanth::Ads::MockAd;
  const Object screen = OverlayScreen("MockAd", overlay_depth::kAdvertisement);
  const auto ad = screen->Add<MockAd>();
  const Vec2 size = kit::ScreenSize();
  kit::Dimmer(screen, 2, 1);
  kit::Panel(screen, {.size = size});

  // An area as large as the screen lies over the panel, so a tap anywhere on it counts as success.
  ad->interstitialControls = OnTap(kit::Pressable(screen, {}, size), ad, &MockAd::Succeed);
  ad->rewardedControls = kit::Group(screen, "Outcomes", {0, size.y * 0.4f});
  // Half the width and a fifth of the height. On a screen of 1280 by 720 each button is 640 by
  // 144, centred at x = -320 or 320 and y = 288, so the two fill the top edge side by side.
  const Vec2 button = size / Vec2(2, 5);
  OnTap(
      kit::Button(ad->rewardedControls,
                  {.at = {-button.x / 2, 0}, .size = button, .label = "Success", .tone = kit::Go}),
      ad, &MockAd::Succeed);
  OnTap(kit::Button(
            ad->rewardedControls,
            {.at = {button.x / 2, 0}, .size = button, .label = "Failure", .tone = kit::Danger}),
        ad, &MockAd::Fail);
  ad->caption = kit::Typed(screen, {.size = 30, .color = kit::kCream});
  return screen;
}

}  // namespace game::scenes
