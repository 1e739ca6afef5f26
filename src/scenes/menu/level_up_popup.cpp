/*
 * Fills the menu's table of level rewards and builds the popup that announces a new level. Rewards
 * and unlocks are worked out once for the whole table, and their sprites are stored with each
 * level. The popup's own parts are empty places handed to its component, apart from the title and
 * the names of the unlocked items, which are looked up each frame from the announced level.
 * Pictures and names go through the same two unlock functions, so both follow the same rules.
 */
#include <array>

#include <fmt/format.h>

#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/mercenary_data.h"
#include "progression/profile/level_up.h"
#include "scenes/menu/goods.h"
#include "scenes/menu/panes.h"
#include "scenes/menu/prize_card.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Vec2;
using enum BoostEnum;

/// It reaches down over the menu's buttons, whose labels would otherwise peep from under it.
constexpr Vec2 kSize{760, 690};
// The sheet is moved down by this much. Parts that add it to their height stay where they would be
// without the move.
constexpr float kLower = 35;
constexpr Vec2 kPrizeSize{180, 150};

struct LevelReward {
  int level;
  int silver;
  int gold;
  BoostEnum boost;
};

/// A boost is given no earlier than it can be used.
constexpr std::array<LevelReward, 19> kRewards = {{
    {2, 500, 2, DOUBLE_FATAL},
    {3, 600, 2, DOUBLE_CASH},
    {4, 700, 2, POWER_UP},
    {5, 800, 5, NOPE},
    {6, 900, 3, FIRE_RATE_UP},
    {7, 1000, 3, DOUBLE_EXPERIENCE},
    {8, 1100, 3, DOUBLE_FATAL},
    {9, 1200, 3, DOUBLE_CASH},
    {10, 1500, 8, POWER_UP},
    {11, 1400, 4, FIRE_RATE_UP},
    {12, 1500, 4, DOUBLE_EXPERIENCE},
    {13, 1600, 4, DOUBLE_FATAL},
    {14, 1700, 4, DOUBLE_CASH},
    {15, 2000, 10, POWER_UP},
    {16, 1900, 5, FIRE_RATE_UP},
    {17, 2000, 5, DOUBLE_EXPERIENCE},
    {18, 2200, 5, DOUBLE_FATAL},
    {19, 2400, 5, DOUBLE_CASH},
    {20, 2500, 5, POWER_UP},
}};

/// Empty where a level has none.
struct Unlock {
  engine::Sprite sprite;
  std::string name;
};

// GunOfLevel() gives 0 for a level that brings no gun, as guns count from 1.
Unlock GunUnlock(int level) {
  const int gun = LevelUP::GunOfLevel(level);
  return gun == 0 ? Unlock() : Unlock{GunSprite(gun), GunData::GetGunName(gun)};
}

// A mercenary goes before a boost, so a boost that opens at the same level is not mentioned. Level
// 6 without a mercenary finds "Fire rate up"; a level with neither gives an empty unlock.
Unlock OtherUnlock(int level) {
  if (const int id = LevelUP::MercenaryOfLevel(level)) {
    return {MercenarySprite(id), MercenaryData::GetMercenaryName(id)};
  }
  // Finds the first match only, so two boosts that open at one level would show just the earlier
  // one in the table.
  const auto boost = std::ranges::find(kBoosts, level, &BoostInfo::level);
  return boost == kBoosts.end() ? Unlock() : Unlock{BoostSprite(boost->boost), boost->name};
}

// NOPE stands for no boost and has no entry among the boosts, so it is never turned into a sprite.
// Level 5 gets an empty sprite and an amount of 0.
Levels Describe(const LevelReward& reward) {
  return {.Gold = reward.gold,
          .Silver = reward.silver,
          .BoostSprite = reward.boost == NOPE ? engine::Sprite() : BoostSprite(reward.boost),
          .boostEnum = reward.boost,
          .BoostAmount = reward.boost == NOPE ? 0 : LevelUP::kBoostUses,
          .FirstSprite = GunUnlock(reward.level).sprite,
          .SecondSprite = OtherUnlock(reward.level).sprite};
}

/// After a leap of several levels this lags behind the player's own, one popup at a time.
int AnnouncedLevel() { return Global::LvlShowPopup(); }

kit::Ref<engine::SpriteRenderer> AddUnlock(Object row, float width, float tilt,
                                           Unlock (*unlockOf)(int level)) {
  const Object print = kit::Photograph(row, {.size = {width, 164}, .tilt = tilt});
  const auto picture = kit::Picture(print, {.at = {0, 14}, .size = {width - 40, 108}});
  const Object slip = kit::Card(print, {.at = {0, -62}, .size = {width - 40, 44}});
  const kit::Label name = kit::Number(slip, {.size = 28, .width = width - 64});
  // Asked anew each frame because the popup is built once and serves every level. The picture, in
  // contrast, is returned for the caller to hand on.
  kit::EveryFrame(print, [=] { name->text = unlockOf(AnnouncedLevel()).name; });
  kit::Stamp(print, {.at = {width / 2 - 34, 62}, .size = {88, 42}, .text = "New"});
  return picture;
}

void AddCheckIt(Object sheet, kit::Ref<LevelUP> popup) {
  const Object button = kit::Button(
      sheet, {.at = {0, -232}, .size = {260, 72}, .label = "Check it", .tone = kit::Go});
  button->Add<CheckItButton>()->levelUP = popup;
  // Replaces the label given above as soon as the callback runs, so the flag alone decides between
  // the two words.
  kit::EveryFrame(button,
                  [=] { kit::LabelOf(button)->text = popup->ChcekItButton ? "Check it" : "OK"; });
}

}  // namespace

void AddLevelUp(const MenuStage& stage) {
  // Appended in the order of the table, which starts at level 2. If the list was empty before,
  // level n is found at n - 2.
  for (const LevelReward& reward : kRewards) stage.menu->levels.push_back(Describe(reward));

  const auto [root, sheet, title] =
      kit::Popup(stage.popups->Owner(), {.size = kSize, .title = "Level up"});
  root->name = "Level up";
  // The popup is built hidden.
  root->SetActive(false);
  sheet->SetLocalPosition(sheet->LocalPosition() - engine::Vec3(0, kLower, 0));
  // The init-capture gives the callback its own copy of the title, which is a structured binding
  // here.
  kit::EveryFrame(root,
                  [title = title] { title->text = fmt::format("Level {}!", AnnouncedLevel()); });
  for (const float side : {-1.f, 1.f}) {
    kit::Picture(sheet,
                 {.at = {side * 135, 244 + kLower}, .size = Vec2(58), .sprite = "kit/star_level"});
  }
  const auto popup = stage.popups->levelUP = root->Add<LevelUP>();
  stage.popups->LevelUpSound = AddSound(stage.popups->Owner(), "level_up");

  const Object shelves = kit::Lineup(sheet, {0, 6 + kLower}, {0, -186});
  // Cards 180 wide with gaps of 24 between them.
  const Object prizes = kit::Lineup(shelves, {}, {kPrizeSize.x + 24, 0});
  popup->SilverReward =
      AddPrizeCard(prizes, kPrizeSize, kit::PileSprite(kit::Coin::Silver, 3)).amount;
  popup->GoldReward = AddPrizeCard(prizes, kPrizeSize, kit::PileSprite(kit::Coin::Gold, 2)).amount;
  const PrizeCard boost = AddPrizeCard(prizes, kPrizeSize, {});
  // The whole card is handed over as well as its parts, since a level such as 5 has no boost to
  // show on it.
  popup->BoostRewardObj = boost.card;
  popup->BoostSptiteplaceHolder = boost.picture;
  popup->BoostAmount = boost.amount;

  popup->UnlockItems = kit::Lineup(shelves, {}, {310, 0});
  popup->FirstItemUnlockedSprite = AddUnlock(popup->UnlockItems, 290, 1.5f, GunUnlock);
  // The picture's owner sits on the photograph, so its parent is the whole print with its slip and
  // stamp. If AddUnlock() put anything between the two, this would pick the wrong object.
  popup->FirstUnlockItems = popup->FirstItemUnlockedSprite->Owner()->Parent();
  popup->SecondItemUnlockedSprite = AddUnlock(popup->UnlockItems, 260, -2, OtherUnlock);
  popup->SecondUnlockItems = popup->SecondItemUnlockedSprite->Owner()->Parent();

  AddCheckIt(sheet, popup);
  kit::CloseButton(sheet, kSize / 2.f - 14.f)->Add<CloseLevelUpPopup>()->levelUP = popup;
}

}  // namespace game::scenes
