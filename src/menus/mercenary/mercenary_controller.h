#pragma once

#include <array>

#include "foundation/tables/mercenary_data.h"
#include "menus/mercenary/mecenary_desc.h"
#include "menus/pane.h"

namespace engine {
class AudioSource;
}

namespace game {

class MenuController;
class MercenaryPhoto;

/// The pane where mercenaries are unlocked, upgraded, hired and dismissed. Every action is on the
/// one in focus.
class MercenaryController : public engine::Component, public IPane {
 public:
  using Object = engine::Ref<engine::GameObject>;

  static constexpr BookSlide kSlide{BookSlide::Side::Right, {0, 0}, {760, 0}};
  /// Below this player level the whole pane is locked.
  static constexpr int kOpeningLevel = 5;

  static inline engine::Ref<MercenaryController> instance;

  engine::Ref<MenuController> menuController;
  Object RightBook, Fade;
  engine::Ref<engine::AudioSource> ShowHideAudio;

  std::array<Mercenary, MercenaryData::kCount> mercenarys;
  MercenaryEnum MercenaryFocus = MercenaryEnum::MERCENARY1;
  engine::Ref<MercenaryPhoto> Mercenary1, Mercenary2, Mercenary3, Mercenary4, Mercenary5;
  /// The stage, and the figures that take turns on it.
  Object Model;
  std::array<Object, MercenaryData::kCount> Models;

  engine::Ref<MecenaryDesc> mercenaryDesc;
  using Needs =
      engine::Needs<&MercenaryController::menuController, &MercenaryController::ShowHideAudio,
                    &MercenaryController::mercenaryDesc>;
  Object MercenaryLocked;
  Object ButtonUnlock, ButtonGoldUnlock, ButtonUpgrade, ButtonHire, ButtonFree;
  engine::Ref<engine::Text> UnlockPrice, GoldUnlockPrice, UpgradePrice, UnlockLv;

  void OnCreate() override { instance = this; }
  float Show() override;
  float Hide() override;

  const Mercenary& Focused() const { return mercenarys[int(MercenaryFocus)]; }
  void SetFocus(MercenaryEnum mercenary);

  void Init() { InitMercenary(); }
  /// Reads the records from the table and the save.
  void InitMercenary();
  /// Redraws the pane.
  void UpdateMercenary();

  // Each asks first, and its twin then pays the price that the pane last showed.
  void UnlockMercenary();
  void UnlockMercenaryConfirm() { Enlist(CurrencyEnum::NormalCoins, MercenaryUnlockCost_); }
  void GoldUnlockMercenary();
  void GoldUnlockMercenaryConfirm() { Enlist(CurrencyEnum::GoldCoins, MercenaryGoldUnlockCost_); }
  void UpgradeMercenary();
  void UpgradeMercenaryConfirm();

  void HireMercenary();
  void FreeMercenary();

 private:
  void UpdatePortraits();
  void UpdatePrices();
  void UpdateButtons();
  void Ask(CurrencyEnum currency, int price, const char* question, engine::Task confirm);
  void Enlist(CurrencyEnum currency, int price);
  void Pay(CurrencyEnum currency, int price);

  int MercenaryUnlockCost_ = 0;
  int MercenaryGoldUnlockCost_ = 0;
  int MercenaryUpgradeCost_ = 0;
};

}  // namespace game
