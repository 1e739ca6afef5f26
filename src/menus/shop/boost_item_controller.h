#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "foundation/enums.h"
#include "menus/shop/goods_list.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class BoostItem;
class PopupController;
class ShopController;

/// What a row of the boosts tab shows, and the player level that it asks for.
struct BoostObject {
  std::string Name;
  BoostEnum boost = BoostEnum::NOPE;
  engine::Sprite BoostTexture;
  int LvLock = 1;
  bool UnlimitedUse = false;
  int Cost = 0;
};

/// The shop's boosts tab. A boost that is owned for good has no row.
class BoostItemController : public KineticList {
 public:
  /// Of a boost that is used up.
  static constexpr int kUsesPerPurchase = 2;

  static inline engine::Ref<BoostItemController> instance;

  engine::Template BoostItemTemplate;
  std::vector<BoostObject> BoostObjects;
  /// The rows, built by Init: one for each of the BoostObjects but those owned for good.
  std::vector<engine::Ref<BoostItem>> BoostItems;
  engine::Ref<ShopController> shopController;
  engine::Ref<PopupController> popupController;
  /// The uses that are left.
  engine::Ref<engine::Text> PowerUpAmount, FireRateAmount, DoubleCashAmount, DoubleExpAmount,
      DoubleFatal;
  engine::Ref<engine::AudioSource> ClickAudio;
  using Needs =
      engine::Needs<&BoostItemController::shopController, &BoostItemController::popupController,
                    &BoostItemController::ClickAudio>;

  /// In gold.
  static int PriceOf(BoostEnum boost);
  static bool IsPermanent(BoostEnum boost);

  BoostItemController() : KineticList(kGoodsList) {}

  void OnCreate() override { instance = this; }
  void OnEnable() override;

  /// Builds the rows.
  void Init();
  /// Builds them anew.
  void Clear();
  /// Null for a boost that the tab does not sell.
  const BoostObject* GetBoost(BoostEnum boost) const;
  /// Offers the boost, if the player's level allows it.
  void Buy(BoostEnum boost);
  void UpdateBoostAmount();

  // These take the price without a question.
  void BuyInfiBullets() { Deliver(BoostEnum::INFINITE_BULLETS); }
  void BuyNoReload() { Deliver(BoostEnum::NO_RELOAD); }
  void BuyArmorPiercingBullet() { Deliver(BoostEnum::ARMOR_PIERCING_BULLET); }
  void BuyPowerUp() { Deliver(BoostEnum::POWER_UP); }
  void BuyFireRateUp() { Deliver(BoostEnum::FIRE_RATE_UP); }
  void BuyDoubleCash() { Deliver(BoostEnum::DOUBLE_CASH); }
  void BuyDoubleExp() { Deliver(BoostEnum::DOUBLE_EXPERIENCE); }
  void BuyDoubleFatal() { Deliver(BoostEnum::DOUBLE_FATAL); }

 private:
  void Deliver(BoostEnum boost);
};

/// A row of the boosts tab.
class BoostItem : public KineticRow {
 public:
  engine::Ref<BoostItemController> boostItemController;
  BoostEnum boost = BoostEnum::NOPE;
  bool Infinite = false;

  engine::Ref<engine::SpriteRenderer> BoostPlaceHolder;
  engine::Ref<engine::Text> Name, Cost;
  /// Shown for a boost that is used up.
  engine::Ref<engine::Text> Amount;
  /// Shown for one that is bought for good.
  engine::Ref<engine::Text> Desc;
  using Needs = engine::Needs<&BoostItem::Amount, &BoostItem::Desc>;
  engine::Ref<engine::GameObject> InfiniteIco, ColorBg;

  void Init();
  void Buy() { boostItemController->Buy(boost); }

 private:
  void Tapped() override { Buy(); }
};

}  // namespace game
