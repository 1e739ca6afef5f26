/*
 * Wins missions and checks that sharing the result pays the shown reward once, only for a
 * completed share and only while the popup is open. Reachability is set before the battle,
 * WinAndSettle lets the automatic payments finish, and then taps or direct completion callbacks
 * drive the popup while the balances are compared. The remaining tests cover the address built for
 * a mail and FakeScript, which rebuilds a result screen from the values FacebookVell has stored.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/boss_missions_data.h"
#include "foundation/tables/mission_data.h"
#include "menus/sharing/facebook_vell.h"
#include "menus/sharing/fake_script.h"
#include "menus/sharing/share_button.h"
#include "menus/sharing/share_plugin.h"
#include "menus/sharing/share_popup.h"
#include "mission/result/gameplay_mission_status.h"
#include "platform/system.h"
#include "tests/support/battle.h"

namespace game {
namespace {

using platform::Reachability;
using platform::System;
using support::Battle;

/// Up to where the result screen has paid all that it pays by itself.
void WinAndSettle(Battle& battle) {
  battle.Win();
  battle.AwaitResult();
  // Callers take their starting balance right after this, so a payment that came later would be
  // mistaken for the share's reward.
  support::RunSeconds(12);
}

class ResultShare : public testing::TestWithParam<GameModeEnum> {};

TEST_P(ResultShare, PaysWhatItShowsOnce) {
  System::OverrideReachability(Reachability::Wifi);
  Battle battle({.mode = GetParam(), .row = 2});
  WinAndSettle(battle);
  const bool boss = GetParam() == GameModeEnum::KillBoss;
  const int silver =
      boss ? BossMissionsData::GetMissionShareNormal(2) : MissionData::GetMissionShareNormal(2);
  // Only a boss mission pays gold for a share, which is why the gold icon below is expected in
  // that mode alone.
  const int gold = boss ? BossMissionsData::GetMissionShareGold(2) : 0;
  const int silverBefore = Global::SoftBalance(), goldBefore = Global::HardBalance();

  battle.Tap<ShareButton>();
  const auto popup = battle.mission->sharePopup;
  EXPECT_EQ(popup->SilverAmount->text, std::to_string(silver));
  EXPECT_EQ(popup->goldIcon->IsActive(), boss);
  battle.Tap<SendShareButton>();
  // The second tap must add nothing: with a reward of 100 silver the balance rises by 100, not
  // 200.
  battle.Tap<SendShareButton>();
  EXPECT_NE(System::LastCopiedText().find("Corbask"), std::string::npos);
  EXPECT_EQ(Global::SoftBalance(), silverBefore + silver);
  EXPECT_EQ(Global::HardBalance(), goldBefore + gold);

  battle.Tap<CloseSharePopup>();
  battle.Tap<ShareButton>();
  // Once the share has been paid, its button no longer opens the popup, so Back leads straight to
  // the menu.
  EXPECT_FALSE(popup->IsLive());
  battle.PressBack();
  support::RunFrames(2);
  EXPECT_EQ(engine::SceneName(), "Menu3.0");
}

INSTANTIATE_TEST_SUITE_P(Modes, ResultShare,
                         testing::Values(GameModeEnum::KillMode, GameModeEnum::KillBoss));

TEST(Sharing, PaysNothingForAFailedShareOrOnceThePopupIsClosed) {
  System::OverrideReachability(Reachability::Wifi);
  Battle battle;
  WinAndSettle(battle);
  const int silver = Global::SoftBalance();

  battle.Tap<ShareButton>();
  // Three forms of failure: a plain false, an empty result, and a text that carries no post id.
  SharePopup::ManualTWComplete(false);
  SharePopup::ManualTWComplete2({});
  SharePopup::ManualFBComplete("cancelled");
  battle.PressBack();
  // Back has closed the popup, so even a success that arrives now pays nothing.
  SharePopup::ManualTWComplete(true);
  EXPECT_EQ(Global::SoftBalance(), silver);

  battle.Tap<ShareButton>();
  // Payment here also shows that the failures before it did not use up the single reward.
  SharePopup::ManualFBComplete("post_id=7");
  EXPECT_GT(Global::SoftBalance(), silver);
}

TEST(Sharing, IsNotOfferedOfflineEvenAfterAnEarlierWinOnline) {
  // Leaves the shared flag as an earlier online win would, so the result screen has to clear it
  // and not merely refrain from setting it.
  SharePopup::canShare = true;
  System::OverrideReachability(Reachability::None);
  Battle battle;
  WinAndSettle(battle);
  battle.Tap<ShareButton>();
  EXPECT_FALSE(battle.mission->sharePopup->IsLive());
  EXPECT_EQ(engine::SceneName(), "Level_01");
}

TEST(Sharing, AMailCannotBeGivenFieldsOfItsOwn) {
  SharePlugin::Share("a?cc=b@post.example", "User Feedback", "1&bcc=2\n", "", true);
  // The characters ?, =, & and the line break are percent-encoded. Left as they are, a mail
  // program would read cc and bcc as further fields of the address.
  EXPECT_EQ(System::LastOpenedAddress(),
            "mailto:a%3Fcc%3Db@post.example?subject=User%20Feedback&body=1%26bcc%3D2%0A");
  EXPECT_EQ(System::LastCopiedText(), "");
}

TEST(FakeScript, RebuildsTheStoredResultAndPaysItsShareOnce) {
  // The result must be stored before the frames below run, because the screen fills itself from
  // it.
  FacebookVell::SetBossMission(true);
  FacebookVell::SetMission(3);
  FacebookVell::SetMissionRank(3);
  FacebookVell::SetHpSaved(50);
  FacebookVell::SetKills(27);

  const auto root = engine::GameObject::Create("Result");
  const auto screen = root->Add<FakeScript>();
  FakeScript& s = *screen;
  for (auto* part : {&s.BlueFade, &s.RedFade, &s.REWARD, &s.HpBar, &s.LvlBar, &s.ArmorBar, &s.Rank2,
                     &s.Rank3, &s.Rank4, &s.Rank5}) {
    *part = root->AddChild("Part");
    (*part)->Add<engine::SpriteRenderer>()->color.a = 0;
  }
  for (auto* label : {&s.RewardSilverCoins, &s.RewardGoldCoins, &s.Kills, &s.Headshots,
                      &s.CriticalHits, &s.Lv, &s.Exp, &s.Armor}) {
    *label = root->AddChild("Label")->Add<engine::Text>();
  }
  support::RunFrames();

  EXPECT_TRUE(s.BlueFade->IsActive() && !s.RedFade->IsActive());
  EXPECT_EQ(s.Rank3->Get<engine::SpriteRenderer>()->color.a, 1);
  EXPECT_EQ(s.Rank4->Get<engine::SpriteRenderer>()->color.a, 0);
  EXPECT_EQ(s.HpBar->LocalPosition(), engine::Vec3(33, 6, -1));
  EXPECT_EQ(s.Kills->text, "27");
  EXPECT_TRUE(GameplayMissionStatus::CanExitToMenu);

  SharePopup::ManualTWComplete(true);
  // The reward is paid once here too, although no popup was opened.
  SharePopup::ManualTWComplete(true);
  EXPECT_EQ(Global::HardBalance(), BossMissionsData::GetMissionShareGold(3));
  EXPECT_EQ(Global::SoftBalance(), BossMissionsData::GetMissionShareNormal(3));
}

}  // namespace
}  // namespace game
