/*
 * Rebuilds the result screen from the stored figures of the last mission and offers a reward for
 * sharing it. Start calls the hook that posts the story, sets up the payment for a completed
 * share, allows the exit to the menu and then fills in the screen. Armor and experience come from
 * the player's present state, while the rest comes from the stored result.
 */
#include "menus/sharing/fake_script.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "menus/sharing/facebook_vell.h"
#include "menus/sharing/share_popup.h"
#include "mission/result/gameplay_mission_status.h"
#include "mission/result/result_bar.h"

namespace game {
namespace {

constexpr int kFirstMedalRank = 2;

void PayForStory() {
  // Unhooked before paying, so a second completed share does not pay again until Start sets the
  // hook anew.
  SharePopup::OnShareComplete = nullptr;
  ShareReward::OfMission(FacebookVell::Mission(), FacebookVell::BossMission()).Credit();
}

}  // namespace

void FakeScript::Start() {
  if (FacebookVell::PostStory) FacebookVell::PostStory();
  FacebookVell::RunFromFaceBook = false;
  SharePopup::OnShareComplete = PayForStory;
  GameplayMissionStatus::CanExitToMenu = true;
  ShowVerdict();
  ShowFigures();
}

void FakeScript::ShowVerdict() {
  const bool won = FacebookVell::WinLastSesion();
  BlueFade->SetActive(won);
  REWARD->SetActive(won);
  RedFade->SetActive(!won);
  RewardSilverCoins->text = std::to_string(FacebookVell::RewardNormal());
  RewardGoldCoins->text = std::to_string(FacebookVell::RewardGold());

  int rank = kFirstMedalRank;
  for (const auto& medal : {Rank2, Rank3, Rank4, Rank5}) {
    // Compares first and then counts up. At rank 3 the tests are 2 <= 3, 3 <= 3, 4 <= 3 and 5 <=
    // 3, so Rank2 and Rank3 light up. The zero time makes them appear without a fade.
    if (rank++ <= FacebookVell::MissionRank()) engine::tween::FadeTo(medal, 1, {.time = 0});
  }
}

void FakeScript::ShowFigures() {
  DrawHealthBar(HpBar, float(FacebookVell::HpSaved()));
  DrawArmorBar(ArmorBar, float(Global::Armor()), float(Global::ArmorMAX()));
  Armor->text = fmt::format("{}/{}", Global::Armor(), Global::ArmorMAX());
  DrawExperienceBar(LvlBar);
  Exp->text = fmt::format("{}/{}", ExpInLevel(), Global::ExpForNextLv());
  Lv->text = fmt::format("Lv. {}", Global::Lvl());

  Kills->text = std::to_string(FacebookVell::Kills());
  Headshots->text = std::to_string(FacebookVell::Headshods());
  CriticalHits->text = std::to_string(FacebookVell::CriticalHits());
}

}  // namespace game
