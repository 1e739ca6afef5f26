#include <array>

#include "progression/profile/level_up.h"
#include "scenes/menu/goods.h"
#include "scenes/menu/panes.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Vec2;
using enum BoostEnum;

constexpr Vec2 kSize{760, 620};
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

/// What a level unlocks besides its gun.
engine::Sprite OtherUnlock(int level) {
  if (LevelUP::BringsMercenary(level)) return "kit/menu_mercenary";
  const auto boost = std::ranges::find(kBoosts, level, &BoostInfo::level);
  return boost == kBoosts.end() ? engine::Sprite() : BoostSprite(boost->boost);
}

Levels Describe(const LevelReward& reward) {
  const int gun = LevelUP::GunOfLevel(reward.level);
  return {.Gold = reward.gold,
          .Silver = reward.silver,
          .BoostSprite = reward.boost == NOPE ? engine::Sprite() : BoostSprite(reward.boost),
          .boostEnum = reward.boost,
          .FirstSprite = gun == 0 ? engine::Sprite() : GunSprite(gun),
          .SecondSprite = OtherUnlock(reward.level)};
}

struct Prize {
  Object card;
  kit::Ref<engine::SpriteRenderer> picture;
  kit::Label amount;
};

Prize AddPrize(Object row, const engine::Sprite& sprite) {
  const Object card = kit::Card(row, {.size = kPrizeSize});
  return {card, kit::Picture(card, {.at = {0, 20}, .size = {130, 92}, .sprite = sprite}),
          kit::Number(card, {.at = {0, -48}, .size = 40})};
}

kit::Ref<engine::SpriteRenderer> AddUnlock(Object row, float width, float tilt) {
  const Object print = kit::Photograph(row, {.size = {width, 160}, .tilt = tilt});
  const auto picture = kit::Picture(print, {.size = {width - 40, 124}});
  kit::Stamp(print, {.at = {width / 2 - 46, -62}, .size = {104, 46}, .text = "New"});
  return picture;
}

}  // namespace

void AddLevelUp(const MenuStage& stage) {
  for (const LevelReward& reward : kRewards) stage.menu->levels.push_back(Describe(reward));

  const auto [root, sheet, title] =
      kit::Popup(stage.popups->Owner(), {.size = kSize, .title = "Level up!"});
  root->name = "Level up";
  root->SetActive(false);
  kit::Rays(kit::Group(root, "Glory", {}, 1), {}, 1500);
  for (const float side : {-1.f, 1.f}) {
    kit::Picture(sheet, {.at = {side * 135, 244}, .size = Vec2(58), .sprite = "kit/star_level"});
  }
  const auto popup = stage.popups->levelUP = root->Add<LevelUP>();
  stage.popups->LevelUpSound = AddSound(stage.popups->Owner(), "level_up");

  const Object shelves = kit::Lineup(sheet, {0, 6}, {0, -186});
  const Object prizes = kit::Lineup(shelves, {}, {kPrizeSize.x + 24, 0});
  popup->SilverReward = AddPrize(prizes, kit::PileSprite(kit::Coin::Silver, 3)).amount;
  popup->GoldReward = AddPrize(prizes, kit::PileSprite(kit::Coin::Gold, 2)).amount;
  const Prize boost = AddPrize(prizes, {});
  popup->BoostRewardObj = boost.card;
  popup->BoostSptiteplaceHolder = boost.picture;
  popup->BoostAmount = boost.amount;

  popup->UnlockItems = kit::Lineup(shelves, {}, {310, 0});
  popup->FirstItemUnlockedSprite = AddUnlock(popup->UnlockItems, 290, 1.5f);
  popup->SecondItemUnlockedSprite = AddUnlock(popup->UnlockItems, 260, -2);
  popup->SecondUnlockItems = popup->SecondItemUnlockedSprite->Owner()->Parent();

  kit::Button(sheet, {.at = {0, -232}, .size = {260, 72}, .label = "Check it", .tone = kit::Go})
      ->Add<CheckItButton>()
      ->levelUP = popup;
  kit::CloseButton(sheet, kSize / 2.f - 14.f)->Add<CloseLevelUpPopup>()->levelUP = popup;
}

}  // namespace game::scenes
