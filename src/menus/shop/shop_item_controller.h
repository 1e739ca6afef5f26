#pragma once

#include <array>
#include <vector>

#include "engine/assets/sprite.h"
#include "menus/shop/goods_list.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class PopupController;
class ShopItem;
class UpperBarcontroller;

/// What a row of the items tab shows. What it costs and gives is its bundle's affair.
struct ShopItemObject {
  engine::Sprite FirstSprite;
  /// Empty on a row of one item.
  engine::Sprite SecondSprite;
  int FirstAmount = 0;
  int SecondAmount = 0;
  int Cost = 0;
  bool BgColored = false;
};

/// The shop's items tab, which sells grenades and medkits for gold.
class ShopItemController : public KineticList {
 public:
  struct Bundle {
    int price;
    int grenades;
    int medkits;
  };
  /// By row.
  static constexpr std::array<Bundle, 8> kBundles = {{{50, 10, 10},
                                                      {17, 3, 3},
                                                      {33, 10, 0},
                                                      {24, 0, 10},
                                                      {11, 3, 0},
                                                      {8, 0, 3},
                                                      {4, 1, 0},
                                                      {3, 0, 1}}};

  static inline engine::Ref<ShopItemController> instance;

  engine::Template ShopItemTemplate;
  std::vector<ShopItemObject> shopItemObjects;
  /// The rows, built by Init from shopItemObjects.
  std::vector<engine::Ref<ShopItem>> ShopItems;
  engine::Ref<PopupController> popupController;
  engine::Ref<UpperBarcontroller> upperBarcontroller;
  /// Mind the names: the first counts the grenades and the second the medkits.
  engine::Ref<engine::Text> MedkitAmount, GranadeAmount;
  engine::Ref<engine::AudioSource> ClickSound;
  using Needs =
      engine::Needs<&ShopItemController::popupController, &ShopItemController::upperBarcontroller,
                    &ShopItemController::ClickSound>;

  ShopItemController() : KineticList(kGoodsList) {}

  void OnCreate() override;
  void OnEnable() override { UpdateAmount(); }

  /// Builds the rows.
  void Init();
  /// Offers the bundle of row `id`.
  void Buy(int id);
  void UpdateAmount();

 private:
  void Deliver(const Bundle& bundle);
};

/// A row of the items tab.
class ShopItem : public KineticRow {
 public:
  engine::Ref<ShopItemController> shopItemController;
  int ID = 0;

  engine::Ref<engine::SpriteRenderer> ShopItemPlaceHolderFirst, ShopItemPlaceHolderSecond;
  engine::Ref<engine::Text> ShopItemAmountFirst, ShopItemAmountSecond, Cost;
  /// Holds the second picture and its amount.
  engine::Ref<engine::GameObject> secondItem;
  engine::Ref<engine::GameObject> ColorBg;
  using Needs = engine::Needs<&ShopItem::secondItem, &ShopItem::ColorBg>;

  void Describe(const ShopItemObject& goods);

 private:
  void Tapped() override { shopItemController->Buy(ID); }
};

}  // namespace game
