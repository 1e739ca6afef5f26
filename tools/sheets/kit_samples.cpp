/*
 * Builds four mock screens out of the interface kit, with fixed texts and numbers in place of game
 * data. Each public function fills the screen object it is given, from the back to the front, and
 * the books screen is split among helpers because its top bar is shared with the map. Positions
 * are measured from the middle of the parent, and those that belong to a side are reckoned from
 * HalfWidth(), so the screens can be built at different widths. HalfWidth() is read while
 * building, so the screen size must be set beforehand.
 */
#include "tools/sheets/kit_samples.h"

#include <array>

#include "scenes/kit/kit.h"

namespace sheets {
namespace {

using namespace game::kit;

void AddTopBar(Object screen) {
  // The bar gets a group at a depth of its own, so its place among the layers doesn't rest on when
  // it is added.
  Object bar = TopBar(Group(screen, "Top bar", {}, depth::kTopBar));
  Button(bar, {.at = {96 - HalfWidth(), 2},
               .size = {160, 54},
               .label = "Back",
               .tone = Steel,
               .icon = "kit/arrow_left"});
  Counter(bar, {HalfWidth() - 450, 2}, CoinSprite(Coin::Silver))->text = "4500";
  Counter(bar, {HalfWidth() - 250, 2}, CoinSprite(Coin::Gold))->text = "10";
  Counter(bar, {HalfWidth() - 75, 2}, "kit/star_level", 110)->text = "7";
}

void AddList(Object screen) {
  Object cover = Cover(screen, {.at = {130 - HalfWidth(), -38}, .size = {330, 664}});
  Object list = ListFrame(cover, {14, 0}, {290, 620});
  const std::array<std::pair<const char*, const char*>, 5> items = {{{"Medkit", "kit/medkit"},
                                                                     {"Grenade", "kit/grenade"},
                                                                     {"Armour", "kit/armor"},
                                                                     {"Ammunition", "kit/ammo_box"},
                                                                     {"Crate", "kit/crate"}}};
  for (size_t i = 0; i < items.size(); ++i) {
    const Vec2 size = {240, 136};
    // Cards 136 high at steps of 150 leave gaps of 14. The fifth is centred at 228 - 600 = -372,
    // beyond the frame's lower end at -310, so the list is longer than its frame. The factor must
    // stay a float: with a whole 150 the unsigned index would make 228 - 300 wrap round instead of
    // going below zero.
    Object card =
        Card(list, {.at = {0, 228 - 150.f * i}, .size = size, .tilt = i % 2 ? -1.f : 1.f});
    Picture(card, {.at = {0, 16}, .size = {200, 90}, .sprite = items[i].second});
    Number(card, {.at = {-104, -45}, .text = items[i].first, .size = 27, .align = Align::Left});
    // The highlighted card is the grenade, the same item that the book describes.
    if (i == 1) Highlight(card, {.size = size});
    if (i == 3) Picture(card, {.at = {88, -34}, .size = Vec2(52), .sprite = "kit/padlock"});
  }
}

// Draws a label and a row of pieces, first the base value in ink and then the gain in lime. With 9
// and 4, pieces 0 to 8 are ink and 9 to 12 are lime, the last one at x = 120 on the track.
void AddStat(Object page, Vec2 at, std::string name, int base, int gained) {
  constexpr float kPitch = 10;
  Number(page, {.at = at, .text = std::move(name), .size = 26, .align = Align::Left});
  Object pieces = PieceTrack(page, at + Vec2(106, 0), 20, kPitch);
  for (int i = 0; i < base + gained; ++i)
    BarPiece(pieces, kPitch, i < base ? kInk : kLime)->SetLocalPosition({kPitch * i, 0, 0});
}

void AddDescription(Object screen) {
  Object book = Book(screen, {.at = {HalfWidth() - 392, -38}, .size = {770, 664}});
  Title(book, {.at = {14, 232}, .width = 640, .text = "Grenade"});
  const StarRow stars = Stars(book, {165, 264}, 5);
  // Switches off the filled stars from the third on, which leaves a rating of two out of five.
  for (int i = 2; i < 5; ++i) stars.filled[i]->SetActive(false);

  Object photograph = Photograph(book, {.at = {-130, 100}, .size = {350, 200}, .tilt = 1.5f});
  Picture(photograph, {.size = Vec2(160), .sprite = "kit/grenade"});
  Stamp(book, {.at = {-20, 28}, .text = "Equipped"});
  Paragraph(
      book,
      {.at = {206, 122},
       .box = {256, 160},
       .text =
           "Pull the pin, count to two and send it down the track. Do not keep the wrong half."});
  Price(Inset(book, {.at = {206, 14}, .size = {240, 46}}), {.coin = Coin::Gold, .text = "25 each"});

  AddStat(book, {-306, -52}, "Damage", 9, 4);
  AddStat(book, {-306, -98}, "Accuracy", 5, 2);
  AddStat(book, {-306, -144}, "Fire rate", 12, 3);
  // The bar's scale along x stands for how full it is, here 70 percent. The rows at -52, -98 and
  // -144 match those of the stats on the left page.
  Bar(book, {.at = {190, -52}, .size = {280, 26}})->SetLocalScale({0.7f, 1, 1});
  Bar(book, {.at = {190, -98}, .size = {280, 26}, .color = kScarlet})->SetLocalScale({0.35f, 1, 1});
  Typed(book, {.at = {190, -144}, .text = "Clip 71  Reserve 213"});
  Rule(book, {14, -184}, 640);

  // Three buttons 204 wide stand 218 apart, which leaves gaps of 14. The middle one is at x = 14,
  // in line with the title and the rule.
  const Vec2 size = {204, 78};
  Button(book, {.at = {-204, -244},
                .size = size,
                .label = "Upgrade",
                .tone = Go,
                .coin = Coin::Silver,
                .price = "1800"});
  Button(book, {.at = {14, -244},
                .size = size,
                .label = "Ammo",
                .icon = "kit/ammo",
                .coin = Coin::Silver,
                .price = "120"});
  Button(book, {.at = {232, -244}, .size = size, .label = "Unequip", .tone = Danger});
}

}  // namespace

void SampleBooks(Object screen) {
  // The map is only a backdrop here. It and the dimmer get depths of their own, while the list and
  // the book go straight onto the screen.
  CampaignMap(Group(screen, "Map", {}, depth::kMap));
  Dimmer(screen, depth::kPaneDimmer, 0.5f);
  AddList(screen);
  AddDescription(screen);
  AddTopBar(screen);
}

void SampleMap(Object screen) {
  Object map = CampaignMap(screen);
  for (const auto& [town, pin] : {std::pair(1, "kit/pin_yellow"), std::pair(4, "kit/pin_orange"),
                                  std::pair(8, "kit/pin_red")}) {
    Object marker = Group(map, "Marker", {kTowns[town].x, kTowns[town].y});
    // Moves the pivot close to the pin's foot, so that the foot rather than the middle of the
    // picture marks the town.
    Picture(marker, {.sprite = pin})->pivot.y = 0.08f;
    Picture(marker, {.at = {0, 96}, .sprite = "kit/tag", .color = kLeather});
    Number(marker, {.at = {0, 96}, .text = "Mission no.3", .size = 26, .color = kCream});
  }
  Vignette(screen);
  float y = 225;
  for (const std::string name : {"weapons", "shop", "tasks", "achievements"}) {
    // One name serves as both the label and the end of the sprite's name, so a new entry needs a
    // matching "kit/menu_" sprite. The tiles stand at 225, 79, -67 and -213.
    Tile(screen, {HalfWidth() - 90, y}, "kit/menu_" + name, name);
    y -= 146;
  }
  // The badge sits 56 to the right of the third tile's centre and 57 above it, so it has to move
  // if the tiles do.
  Badge(screen, {HalfWidth() - 34, -10}, "2");
  // Points at the town with the orange pin. Town coordinates work on the screen as well because
  // the map is added without an offset.
  Pointer(screen, {kTowns[4].x, kTowns[4].y}, 30);
  AddTopBar(screen);
}

void SamplePopup(Object screen) {
  TitleArt(screen);
  Object sheet = Popup(screen, {.size = {760, 640}, .title = "Field orders"}).sheet;
  // Half the sheet is 380 by 320, so the button's centre lies 18 inside both edges of the corner.
  CloseButton(sheet, {362, 302});
  Tab(sheet, {-210, 165}, {200, 60}, "Items", "kit/grenade");
  // Turning off the "on" part shows a tab as not chosen, so just the first of the three is lit.
  // The second switch below is turned off in the same way.
  Tab(sheet, {0, 165}, {200, 60}, "Boosts").on->SetActive(false);
  Tab(sheet, {210, 165}, {200, 60}, "Bank", "kit/coin_gold").on->SetActive(false);

  Object row = Card(sheet, {.at = {0, 62}, .size = {650, 120}});
  // The rays are added before the pile at the same spot, so that they lie behind it.
  Rays(row, {-250, 0}, 190);
  Picture(row, {.at = {-250, 0}, .size = Vec2(116), .sprite = PileSprite(Coin::Gold, 5)});
  Ribbon(row, {-40, -4}, 250, "Most popular");
  Button(row,
         {.at = {215, 0}, .size = {180, 70}, .tone = Brass, .coin = Coin::Gold, .price = "250"});

  Slider(sheet, {-140, -64}, 320);
  Switch(sheet, {130, -64});
  Switch(sheet, {270, -64}).on->SetActive(false);
  // Ten boosts, numbered from 0 to 9, run from -297 to 297 and so are centred. At 72 wide and 66
  // apart, neighbours overlap by 6.
  for (int boost = 0; boost <= 9; ++boost)
    Picture(sheet,
            {.at = {boost * 66 - 297, -150}, .size = Vec2(72), .sprite = BoostSprite(boost)});
  Button(sheet, {.at = {-130, -242}, .label = "Not now", .tone = Steel});
  Button(sheet, {.at = {130, -242}, .label = "Carry on", .tone = Go, .icon = "kit/check"});
}

void SampleHud(Object screen) {
  TitleArt(screen);
  // Centred a quarter of the screen to the left and half a screen wide, the picture covers exactly
  // the left half at full height.
  Stretched(screen, {.at = {-HalfWidth() / 2, 0},
                     .size = {HalfWidth(), 2 * kHalfHeight},
                     .sprite = "kit/blood_left"});
  Picture(screen, {.at = {0, 100}, .size = {500, 280}, .sprite = "kit/logo"});
  Picture(screen, {.at = {0, -90}, .sprite = "kit/crosshair"});
  Heading(
      Picture(screen, {.at = {0, 300}, .size = {560, 70}, .sprite = "kit/alert_banner"})->Owner(),
      {.text = "Last wave", .color = kCream});

  // Anchored parts are offset from their own edge or corner, so they keep their distance from it
  // at any width. The signs point inwards: right and down from the top left, left and up from the
  // bottom right.
  Object health = Glass(Anchored(screen, Edge::TopLeft), {.at = {170, -50}, .size = {310, 64}});
  Picture(health, {.at = {-120, 0}, .size = Vec2(52), .sprite = "kit/heart"});
  Bar(health, {.at = {24, 0}, .size = {226, 28}, .color = kScarlet})->SetLocalScale({0.6f, 1, 1});
  IconButton(Anchored(screen, Edge::TopRight), {.at = {-56, -52}, .icon = "kit/hud_pause"});
  // The key cap is placed relative to the button that IconButton returns, so the two move
  // together.
  KeyCap(IconButton(Anchored(screen, Edge::Left), {.at = {70, 0},
                                                   .size = 96,
                                                   .icon = "kit/grenade",
                                                   .plate = "kit/hud_disc",
                                                   .label = "x3"}),
         'G', {40, 38});

  Object corner = Anchored(screen, Edge::BottomRight);
  KeyCap(IconButton(corner, {.at = {-120, 120}, .size = 180, .icon = "kit/hud_fire", .plate = ""}),
         ' ', {0, -86});
  KeyCap(IconButton(corner, {.at = {-290, 80}, .size = 104, .icon = "kit/hud_reload", .plate = ""}),
         'R', {0, -50});
}

}  // namespace sheets
