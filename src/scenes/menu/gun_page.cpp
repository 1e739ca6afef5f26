/*
 * Lays out the page of one gun in three bands: its photograph and description, its stat tracks and
 * its row of buttons. Nothing here reads which gun is in focus. Each part creates empty labels,
 * pictures and tracks and stores them in the weapon controller, its description or its statistics,
 * which have the values to put in. The buttons get the controller in return, so a press can reach
 * it. Sizes are worked out from the page's width, so one layout serves narrow and wide screens.
 */
#include "scenes/menu/gun_page.h"

#include "foundation/tables/gun_data.h"
#include "menus/weapons/gun_desc.h"
#include "menus/weapons/weapon_buttons.h"
#include "menus/weapons/weapon_controller.h"
#include "menus/weapons/weapon_statistics_controller.h"
#include "scenes/menu/stage.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Align;
using kit::Object;
using kit::Ref;
using kit::Vec2;
using Stats = WeaponStatisticsController;

constexpr float kStarSize = 40;
constexpr float kPrintRow = 92;
constexpr float kStatPitch = 42;
/// The stats are laid out this wide, and then scaled to the page.
constexpr float kStatsWidth = 744;
constexpr float kCaptionWidth = 108;
constexpr float kLargestStats = 1.1f;
constexpr float kButtonRow = -234;

// The highest upgrade count among all guns, or 0 if there are none. The star row and the list of
// upgrade colors are both sized by it, so they have room for whichever gun is shown.
int MostUpgrades() {
  int most = 0;
  for (int gun = 1; gun <= GunData::GetGunCount(); ++gun) {
    most = std::max(most, GunData::GetGunUpgradeCount(gun));
  }
  return most;
}

/// Returns the label of its figure.
kit::Label AddFigure(Object page, Vec2 at, const char* icon, const char* caption) {
  // The point given is the left end of the figure: the icon is centred 20 to its right, and both
  // texts start at 48, clear of the icon.
  kit::Picture(page, {.at = at + Vec2(20, 0), .size = Vec2(46), .sprite = icon});
  kit::Typed(page, {.at = at + Vec2(48, 15),
                    .text = caption,
                    .size = 19,
                    .align = Align::Left,
                    .color = kit::kFadedInk});
  return kit::Number(page,
                     {.at = at + Vec2(48, -12), .size = 32, .width = 110, .align = Align::Left});
}

void AddDescription(Object page, float width, WeaponController& weapons) {
  const auto desc = weapons.gunDesc = page->Add<GunDesc>();
  desc->Name = kit::Title(page, {.at = {0, 212}, .width = width});
  const int stars = MostUpgrades();
  // Counted back from the right edge so that the row ends there whatever its length. Five stars
  // start at width / 2 - 180, and the last, 160 further on, has half a star left to the edge.
  const kit::StarRow row =
      kit::Stars(page, {width / 2 - kStarSize * (stars - 0.5f), 244}, stars, kStarSize);
  desc->StarsBg = row.empty;
  desc->Stars = row.filled;

  const Vec2 size(width * Widening(0.42f, 0.47f), 206);
  // Half the print's width is added to the page's left edge, so the print stays flush with it at
  // any size.
  const Object print =
      kit::Photograph(page, {.at = {(size.x - width) / 2, kPrintRow}, .size = size, .tilt = 1.2f});
  desc->GunPlaceHolder = kit::Picture(print, {.at = {0, 2}, .size = size - 40.f});
  // The lower right corner of the print. Both stamps are put here and would cover each other, so
  // at most one should be shown at a time.
  const Vec2 corner(size.x / 2 - 70, 16 - size.y / 2);
  weapons.Equipped = kit::Stamp(print, {.at = corner, .size = {144, 44}, .text = "Equipped"});
  weapons.Locked =
      kit::Stamp(print, {.at = corner, .size = {130, 44}, .text = "Locked", .color = kit::kInk});
  weapons.IsPremium = kit::Ribbon(print, {72 - size.x / 2, size.y / 2 - 14}, 170, "Premium");

  // The text takes what the print leaves. On a 4:3 screen a page 800 wide has a print of 336, so
  // the text starts at 336 - 400 + 16 = -48 and has 448 of room. The letters are then 448 / 20 =
  // 22.4 high, and stop growing at 23.
  const float left = size.x - width / 2 + Widening(16, 24);
  const float room = width / 2 - left;
  desc->Desc = kit::Paragraph(
      page, {.at = {left + room / 2, 130}, .box = {room, 126}, .size = std::min(room / 20, 23.f)});
  desc->Desc->lineSpacing = 1.3f;
  desc->CS = AddFigure(page, {left, 20}, "kit/magazine", "Clip");
  weapons.Ammo = AddFigure(page, {left + room * 0.45f, 20}, "kit/ammo", "Rounds");
}

engine::Template Piece(float pitch, kit::Color color) {
  // Pitch and color are captured by value because the template is called after this function has
  // returned.
  return [=] { return kit::BarPiece({}, pitch, color); };
}

void AddStats(Object page, float width, Ref<WeaponController> weapons) {
  const Object table = kit::Group(page, "Stats", {-width / 2, -56});
  // Up to a width of about 818 the table simply grows or shrinks with the page. Beyond that the
  // scale stays at 1.1: a page 900 wide is 818 in the table's units, which leaves about 74 to
  // spare.
  const float scale = std::min(width / kStatsWidth, kLargestStats);
  table->SetLocalScale({Vec2(scale), 1});
  // What a wide page has to spare goes into wider pieces.
  const float spare = width / scale - kStatsWidth;
  const float stretch =
      1 + spare / ((Stats::kLongTrack + Stats::kShortTrack + 6) * Stats::kSkillPitch);
  // Only the bar is stretched. The name stays outside that group so that its letters keep their
  // shape.
  const auto track = [&](Vec2 at, const char* name, int pieces, float pitch = Stats::kSkillPitch) {
    kit::Number(table, {.at = at, .text = name, .size = 27, .align = Align::Left});
    const Object bar = kit::Group(table, name, at + Vec2(kCaptionWidth, 0));
    bar->SetLocalScale({stretch, 1, 1});
    return kit::PieceTrack(bar, {}, pieces, pitch);
  };
  const auto stats = weapons->statisticsController = table->Add<Stats>();
  // Worked back from the page's right edge, in the table's units: the caption and the stretched
  // short track have to fit between here and that edge.
  const float second =
      width / scale - kCaptionWidth - (Stats::kShortTrack - 0.5f) * Stats::kSkillPitch * stretch;
  stats->Damage = track({0, 0}, "Damage", Stats::kLongTrack);
  stats->Fatal = track({0, -kStatPitch}, "Fatal", Stats::kLongTrack);
  stats->Overheat = track({0, -2 * kStatPitch}, "Heat", Stats::kFullHeatPieces, Stats::kHeatPitch);
  stats->Accuracy = track({second, 0}, "Accuracy", Stats::kShortTrack);
  stats->Frate = track({second, -kStatPitch}, "Fire rate", Stats::kShortTrack);
  stats->Reload = track({second, -2 * kStatPitch}, "Reload", Stats::kShortTrack);
  stats->SkillBarTemplate = Piece(Stats::kSkillPitch, engine::kWhite);
  stats->OverheatBarTemplate = Piece(Stats::kHeatPitch, kit::kRed);

  // The first color, ink, comes before level 1, so the list is one longer than the highest upgrade
  // count. With a count of 5, level 1 is plain olive and level 5 is 0.8 of the way to gold.
  // Without the cast the division would drop the fraction.
  stats->Upgrade = {kit::kInk};
  for (int level = 1, most = MostUpgrades(); level <= most; ++level) {
    stats->Upgrade.push_back(engine::Lerp(kit::kOlive, kit::kGold, float(level - 1) / most));
  }

  // Has to use the same caption width, pitch and stretch as the heat track above, or the button
  // would drift away from the end of that track.
  const float heatEnd = kCaptionWidth + Stats::kFullHeatPieces * Stats::kHeatPitch * stretch;
  const Object cool = kit::IconButton(
      table, {.at = {heatEnd + 32, -2 * kStatPitch - 4}, .size = 46, .icon = "kit/snowflake"});
  weapons->coolDownWeaponButton = cool->Add<CoolDownWeaponButton>();
  weapons->coolDownWeaponButton->weaponController = weapons;
}

void AddButtons(Object page, float width, Ref<WeaponController> weapons) {
  const Vec2 size(width / 3 - 12, 78);
  // The empty type_identity argument is there only to let the lambda deduce which component the
  // button gets.
  const auto add = [&]<class Action>(std::type_identity<Action>, int column, const char* label,
                                     kit::Tone tone, kit::Coin coin = kit::Coin::None) {
    // The outer columns touch the page's edges. At a width of 900 the buttons are 288 wide and
    // stand at -306, 0 and 306, with gaps of 18.
    const Vec2 at((column - 1) * (width - size.x) / 2, kButtonRow);
    const Object button =
        kit::Button(page, {.at = at, .size = size, .label = label, .tone = tone, .coin = coin});
    button->Add<Action>()->weaponController = weapons;
    return button;
  };
  using std::type_identity;
  using enum kit::Coin;
  WeaponController& w = *weapons;
  w.UpgradeButton = add(type_identity<WeaponUpgradeButton>(), 0, "Upgrade", kit::Go, Silver);
  w.AmmoButton = add(type_identity<WeaponAmmoButton>(), 1, "Ammo", kit::Plain, Silver);
  // From here on four buttons share the last column. None is hidden here, so showing the right one
  // is left to the controller.
  w.EquipButton = add(type_identity<WeaponEquipButton>(), 2, "Equip", kit::Go);
  w.UnequipButton = add(type_identity<WeaponUnequipButton>(), 2, "Unequip", kit::Danger);
  w.UnlockButton = add(type_identity<WeaponUnlockButton>(), 2, "Unlock", kit::Go, Silver);
  w.UnlockGoldButton =
      add(type_identity<WeaponGoldUnlockButton>(), 2, "Unlock now", kit::Brass, Gold);

  // Prices are asked only of the four buttons that were made with a coin.
  w.UpgradeCost = kit::PriceOf(w.UpgradeButton)->amount;
  w.AmmoCost = kit::PriceOf(w.AmmoButton)->amount;
  w.UnlockCost = kit::PriceOf(w.UnlockButton)->amount;
  w.UnlockGoldCost = kit::PriceOf(w.UnlockGoldButton)->amount;
  w.AmmoButton->Get<WeaponAmmoButton>()->BuyAmmo = AddSound(page, "ammo");

  // A child of the gold button, so it goes with it. The offset from the button's middle brings it
  // back to the page's left edge, over the first two columns.
  const Object notice = kit::Group(w.UnlockGoldButton, "Notice", {size.x / 2 - width, 0});
  kit::Picture(notice, {.at = {28, 0}, .size = Vec2(60), .sprite = "kit/padlock"});
  kit::Typed(notice, {.at = {68, 17}, .text = "On sale for silver", .align = Align::Left});
  w.Lv =
      kit::Number(notice, {.at = {68, -15}, .size = 36, .align = Align::Left, .color = kit::kRed});
}

}  // namespace

Object AddGunPage(Object sheet, float width, Ref<WeaponController> weapons) {
  const Object page = kit::Group(sheet, "Gun");
  AddDescription(page, width, *weapons);
  AddStats(page, width, weapons);
  AddButtons(page, width, weapons);
  return page;
}

}  // namespace game::scenes
