/*
 * Follows the shop that opens in mid-mission when the grenade or medkit button is tapped with none
 * in stock. Tapping a pack asks for confirmation, Button1 confirms, and gold and stock change in
 * Global while time stands at 0 until the shop is closed.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "menus/bank/buy_silver_hud_controller.h"
#include "menus/popups/popup_buttons.h"
#include "menus/popups/popup_controller.h"
#include "mission/consumables/grenade_button.h"
#include "mission/consumables/medkit_button.h"
#include "mission/hud/buy_item_hud_controller.h"
#include "mission/hud/gui_controller.h"
#include "tests/support/battle.h"

namespace game {
namespace {

using support::Battle;

Battle AtTheOverlay(int gold) {
  // An empty stock is what makes the tap open the shop instead of throwing.
  Global::SetGrenade(0);
  Global::SetMedkit(0);
  Battle battle({.gold = gold});
  battle.Tap<GrenadeButton>();
  support::RunFrames();
  return battle;
}

TEST(SupplyOverlay, SellsEachPackAtItsPrice) {
  // 83 is the sum of the six prices, 4 + 11 + 33 + 3 + 8 + 24, so the last pack leaves exactly 0.
  const Battle battle = AtTheOverlay(83);
  // Pack appears only as a template argument and cannot be deduced, so the calls name it through
  // operator().
  const auto buy = [&]<class Pack>(int goldLeft, int grenades, int medkits) {
    battle.Tap<Pack>();
    battle.Tap<Button1>();
    EXPECT_EQ(std::tuple(Global::HardBalance(), Global::Grenade(), Global::Medkit()),
              std::tuple(goldLeft, grenades, medkits));
  };
  buy.operator()<Buy1Grenade>(79, 1, 0);
  buy.operator()<Buy3Grenade>(68, 4, 0);
  buy.operator()<Buy10Grenade>(35, 14, 0);
  buy.operator()<Buy1Medkit>(32, 14, 1);
  buy.operator()<Buy3Medkit>(24, 14, 4);
  buy.operator()<Buy10Medkit>(0, 14, 14);
  EXPECT_EQ(battle.mission->buyItemHUDController->GrenadeAmount->text, "x 14");
  EXPECT_EQ(battle.player->GrenadeGO->Amount->text, "x14");
  EXPECT_EQ(engine::time::Scale(), 0);

  battle.Tap<CloseShop>();
  battle.Tap<GrenadeButton>();
  EXPECT_EQ(Global::Grenade(), 13);
}

TEST(SupplyOverlay, AMedkitBoughtInBattleHealsAtOnce) {
  Global::SetMedkit(0);
  const Battle battle({.gold = 3});
  battle.player->Hit(60);
  battle.Tap<MedkitButton>();
  battle.Tap<Buy1Medkit>();
  battle.Tap<Button1>();
  battle.Tap<CloseShop>();
  // Buying alone does not heal; the next tap on the button spends the medkit.
  EXPECT_EQ(battle.player->HP, 40);

  battle.Tap<MedkitButton>();
  EXPECT_EQ(battle.player->HP, 100);
  EXPECT_EQ(battle.player->MedkitGO->Amount->text, "x0");
  EXPECT_EQ(engine::time::Scale(), 1);
}

TEST(SupplyOverlay, TheBackKeyClosesARefusalAndThenTheOverlay) {
  const Battle battle = AtTheOverlay(3);
  // The pack costs 4, so 3 gold is one short. The first back press then closes only the refusal.
  battle.Tap<Buy1Grenade>();
  EXPECT_EQ(engine::Find<PopupController>()->InfoPopupDesc->text, "Not enough Gold.");
  battle.PressBack();
  EXPECT_TRUE(battle.mission->buyItemHUDController->IsLive());

  battle.PressBack();
  EXPECT_FALSE(battle.mission->buyItemHUDController->IsLive());
  EXPECT_FALSE(battle.mission->guicontroller->PauseButton->IsActive());
  EXPECT_EQ(engine::time::Scale(), 1);
  EXPECT_EQ(Global::HardBalance(), 3);
}

}  // namespace
}  // namespace game
