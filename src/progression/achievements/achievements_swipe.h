#pragma once

#include "engine/assets/sprite.h"
#include "foundation/enums.h"
#include "menus/kinetic_list.h"
#include "mission/input/clickable.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class AchievementsController;
class AchievementsSwipe;
class UpperBarcontroller;

/// One achievement's row.
class AchievementItem : public KineticRow {
 public:
  engine::Ref<AchievementsController> achievementsController;
  /// The list of the row, which its touches go to.
  engine::Ref<AchievementsSwipe> achievementsSwipe;
  engine::Ref<UpperBarcontroller> upperBarcontroller;
  int ID = 0;

  engine::Ref<engine::SpriteRenderer> PlaceHolder;
  engine::Ref<engine::Text> AchievementName;
  engine::Ref<engine::Text> AchievementDesc;
  engine::Ref<engine::Text> Reward;
  engine::Ref<engine::GameObject> NormalCoinsIco;
  engine::Ref<engine::GameObject> GoldCoinIco;
  /// One of these three shows at a time.
  engine::Ref<engine::Text> RewardProgress;
  engine::Ref<engine::GameObject> RewardButton;
  engine::Ref<engine::GameObject> RewardCheck;
  using Needs = engine::Needs<&AchievementItem::AchievementName, &AchievementItem::AchievementDesc,
                              &AchievementItem::Reward, &AchievementItem::NormalCoinsIco,
                              &AchievementItem::GoldCoinIco, &AchievementItem::RewardProgress,
                              &AchievementItem::RewardButton, &AchievementItem::RewardCheck>;

  /// How much of it is done, from 0 to 1.
  float Share() const { return share_; }

  void Init();
  void AchievementItemUpdate();
  /// Pays without a check: the button is only there while the reward is due.
  void RewardAction();

 private:
  engine::Ref<KineticList> List() const override;

  int RewardAmount_ = 0;
  CurrencyEnum currencyEnum_ = CurrencyEnum::NormalCoins;
  float share_ = 0;
};

class AchievementRewardButton : public engine::Component, public IClickable {
 public:
  engine::Ref<AchievementItem> achievementItem;
  using Needs = engine::Needs<&AchievementRewardButton::achievementItem>;

  float Clicked() override;
};

/// The list of the achievements of one kind. It is filled when it is first shown.
class AchievementsSwipe : public KineticList {
 public:
  static constexpr ListShape kShape{
      .top = {135, 105, 0}, .spacing = 125, .shown = 3, .snapStep = 0.08f};
  /// How much larger than their template's the pictures of the boosts' list are.
  static constexpr float kBoostPictureScale = 2;

  engine::Ref<AchievementsController> achievementsController;
  engine::Ref<UpperBarcontroller> upperBarcontroller;
  AchievementsEnum achievementsEnum = AchievementsEnum::KILLS;
  engine::Template AchievementItemTemplate;

  AchievementsSwipe() : KineticList(kShape) {}

  void OnCreate() override;
  void OnEnable() override;
  /// An achievement is not for sale, and a tap on its row only scrolls: the reward has a button
  /// of its own.
  void Buy(int /*id*/) {}

 private:
  void Init();
  void AddItem(int id, const engine::Sprite& picture);

  std::vector<engine::Ref<AchievementItem>> achievementItems_;
};

}  // namespace game
