/*
 * Fills the result screen and plays its animations as a chain of routines. Win or Lose sets the
 * backdrop, and StartShow writes the texts and starts ExpBarUpdate. Once that has counted the
 * experience, it allows the exit and starts the score counters, along with the health drain if the
 * blue backdrop is up. The backdrop must therefore be chosen before the count ends. The drain
 * stamps the medals and finishes with AddReward, which reads the rank it has reached.
 */
#include "mission/result/gameplay_mission_status.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/saturating.h"
#include "foundation/tables/mission_data.h"
#include "menus/sharing/facebook_vell.h"
#include "menus/sharing/share_button.h"
#include "menus/sharing/share_popup.h"
#include "mission/game_controller.h"
#include "mission/hud/displays.h"
#include "mission/payout.h"
#include "mission/player/player_controller.h"
#include "mission/result/result_bar.h"
#include "platform/system.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
namespace tween = engine::tween;

/// By rank, from kLowestRank, which is grade C's. The health drains into them a point at a time,
/// up to the medal of the grade that was paid.
struct Medal {
  int healthNeeded;
  const char* letter;
};
constexpr int kLowestRank = 2;
constexpr int kHighestRank = 5;
constexpr Medal kMedals[] = {{1, "C"}, {50, "B"}, {75, "A"}, {100, "S"}};
constexpr const char* kDefeatLetter = "D";

constexpr engine::Color kRankGold{0.9f, 0.7f, 0.13f};
constexpr float kStampScale = 3;
constexpr float kCountInterval = 0.1f;
const tween::Options kSnap{.time = 0.3f, .ease = engine::Ease::OutCubic};

// The rank must lie from kLowestRank to kHighestRank, as it becomes an index directly: 2 reads the
// C entry and 5 the S entry.
const Medal& MedalOf(int rank) { return kMedals[rank - kLowestRank]; }

/// Hurries until it is nearly there.
int StepTowards(int value, int target) { return value + (target - value > 5 ? 2 : 1); }

int StepByOne(int value, int) { return value + 1; }

// Both step functions add 1 when the target is near, so the count lands on it exactly: with
// StepTowards, a target of 8 shows 2, 4, 5, 6, 7, 8. A target of 0 leaves the label's text as it
// was.
engine::Routine CountUp(Ref<engine::Text> label, int target, int (*step)(int, int)) {
  for (int shown = 0; shown < target;) {
    shown = step(shown, target);
    label->text = std::to_string(shown);
    co_await engine::Seconds(kCountInterval);
  }
}

}  // namespace

void GameplayMissionStatus::Win() {
  SharePopup::canShare = platform::System::IsOnline();
  const bool boss = gameController->gamemode == GameModeEnum::KillBoss;
  MissionData::MissionComplete(gameController->Missiontxt, boss);
  // The guard stops the countdown at zero.
  if (Global::MissionToBoss() > 0) Global::SetMissionToBoss(Global::MissionToBoss() - 1);
  if (boss) Global::SetBossKilled(Global::BossKilled() + 1);
  BlueFade->SetActive(true);
  RedFade->SetActive(false);
  REWARD->SetActive(true);
}

void GameplayMissionStatus::Lose() {
  BlueFade->SetActive(false);
  RedFade->SetActive(true);
  shareButton->Owner()->SetActive(false);
  // Stamped at once, because a loss has no health drain to stamp a letter later.
  RankGranted(kDefeatLetter);
}

void GameplayMissionStatus::StartShow() {
  Global::AppendBackAction(WhileAlive(&GameplayMissionStatus::LeaveIfAllowed));

  const GameController& mission = *gameController;
  FacebookVell::SetCriticalHits(mission.CriticalHits);
  FacebookVell::SetHeadshods(mission.Headshots);
  FacebookVell::SetKills(mission.EnemyKilled);
  FacebookVell::SetBossMission(mission.gamemode == GameModeEnum::KillBoss);
  RewardSilverCoins->text = std::to_string(FacebookVell::RewardNormal());
  RewardGoldCoins->text = std::to_string(FacebookVell::RewardGold());

  const PlayerController& player = *mission.playercontroller;
  Hp->text = OutOf(player.HP, 100);
  DrawHealthBar(_HpBar, player.HP);
  DrawHealthBar(HpBar, player.HP);
  Armor->text = OutOf(player.ARMOR, player.ARMORMAX);
  DrawArmorBar(ArmorBar, player.ARMOR, player.ARMORMAX);
  // Shows the stored total, which already contains the pay. ExpBarUpdate then goes back to the
  // total before it and counts up.
  UpdateStats();

  TapToExit->SetActive(false);
  // The flag is static and outlives the screen, so a value left by an earlier result has to be
  // cleared before the count starts.
  CanExitToMenu = false;
  StartRoutine(&GameplayMissionStatus::ExpBarUpdate);
}

void GameplayMissionStatus::UpdateStats() { Show(Experience::Stored()); }

void GameplayMissionStatus::Show(const Experience& shown) {
  Lv->text = fmt::format("Lv. {}", shown.level);
  Exp->text = fmt::format("{}/{}", shown.InLevel(), shown.ForNextLevel());
  DrawExperienceBar(LvlBar, shown);
}

engine::Routine GameplayMissionStatus::ExpBarUpdate() {
  ExpIco->StartPulse();
  // The experience was stored whole with the pay; this only counts it up.
  Experience shown = gameController->paid.before;
  const int target = Global::Exp();
  Show(shown);
  while (shown.exp < target) {
    // StepTowards returns the next total while Add takes a gain, hence the subtraction. From 100
    // to 108 the gains are 2, 2, 1, 1, 1, 1, one a frame.
    shown.Add(StepTowards(shown.exp, target) - shown.exp);
    Show(shown);
    co_await engine::NextFrame();
  }

  // The player may leave from here on, while the drain and the counters are still running.
  CanExit();
  ExpIco->StopPulse();
  // The blue backdrop doubles as the mark of a win, so a loss earns no medals here.
  if (BlueFade->IsActive()) StartRoutine(&GameplayMissionStatus::HPBarUpdate);
  StartRoutine(&GameplayMissionStatus::KillsScoreUpdate);
  StartRoutine(&GameplayMissionStatus::HeadshotsScoreUpdate);
  StartRoutine(&GameplayMissionStatus::CriticalHitsScoreUpdate);
}

void GameplayMissionStatus::CanExit() {
  TapToExit->SetActive(true);
  CanExitToMenu = true;
}

engine::Routine GameplayMissionStatus::HPBarUpdate() {
  HpIco->StartPulse();
  // A fraction of a point takes a whole step. From 99.75 the loop runs 100 times and ends at
  // -0.25, which the bar clamps to empty, with HpSaved_ at 100.
  for (float HPLeft = gameController->playercontroller->HP; HPLeft > 0;) {
    --HPLeft;
    ++HpSaved_;
    DrawHealthBar(HpBar, HPLeft);
    // The cap at the paid rank matters because the count rounds up: with 100 saved but an A paid,
    // the medals stop at A. It is tested first, which also keeps the rank given to MedalOf within
    // the table. One test a step is enough, as the thresholds lie more than a point apart.
    if (RankNo_ < PaidRank() && HpSaved_ >= MedalOf(RankNo_ + 1).healthNeeded) {
      ShowMedal(RankNo_ + 1);
      // ShowMedal has just raised RankNo_, so this is the new medal's letter.
      RankGranted(MedalOf(RankNo_).letter);
    }
    co_await engine::NextFrame();
  }
  FacebookVell::SetHpSaved(HpSaved_);
  // Started after the loop because it reads RankNo_, which the drain may raise up to its last
  // step.
  StartRoutine(&GameplayMissionStatus::AddReward);
  HpIco->StopPulse();
}

void GameplayMissionStatus::ShowMedal(int rank) {
  RankNo_ = rank;
  FacebookVell::SetMissionRank(rank);

  // Rank 2 becomes index 0 in both arrays below, so their order has to match that of kMedals.
  const int index = rank - kLowestRank;
  const auto medal = std::array{Rank2, Rank3, Rank4, Rank5}[index];
  medal->SetActive(true);
  tween::ScaleTo(medal, engine::Vec3(1), kSnap);
  tween::FadeTo(medal, 1, kSnap);

  const tween::Options glow{.time = 1, .ease = engine::Ease::Linear};
  const std::array shines{Rank2ShineMaterial, Rank3ShineMaterial, Rank4ShineMaterial,
                          Rank5ShineMaterial};
  tween::FadeTo(shines[index], 1, glow);
  if (rank == kHighestRank) tween::FadeTo(Rank51ShineMaterial, 1, glow);
}

void GameplayMissionStatus::RankGranted(const std::string& rank) {
  Rank->text = rank;
  for (const auto& part : {Ref(Rank->Owner()), RankSeal}) {
    // The tween of no length resets the part to transparent white, so every stamp starts alike,
    // even when an earlier one has already faded in. The part then shrinks from three times its
    // size while it appears.
    tween::ColorTo(part, engine::kWhite.WithAlpha(0), {.time = 0});
    part->SetLocalScale(engine::Vec3(kStampScale));
    tween::ScaleTo(part, engine::Vec3(1), kSnap);
    tween::FadeTo(part, 1, kSnap);
  }
  if (RankFX) engine::Instantiate(RankFX, RankSeal->Parent());
}

engine::Routine GameplayMissionStatus::AddReward() {
  tween::ColorTo(Rank->Owner(), kRankGold, kSnap);
  tween::ColorTo(RankSeal, kRankGold, kSnap);
  co_await engine::NextFrame();

  // Rank 1 means that no medal was reached and 2 is grade C. Both get the gold tint above but no
  // bonus text.
  if (RankNo_ <= kLowestRank) co_return;
  Bonus->text = fmt::format("+ {}", gameController->paid.gradeBonus);
}

engine::Routine GameplayMissionStatus::KillsScoreUpdate() {
  // Goes up by one every tenth of a second, so 30 kills take about 3 seconds.
  return CountUp(Kills, gameController->EnemyKilled, StepByOne);
}

engine::Routine GameplayMissionStatus::HeadshotsScoreUpdate() {
  return CountUp(Headshots, gameController->Headshots, StepTowards);
}

engine::Routine GameplayMissionStatus::CriticalHitsScoreUpdate() {
  return CountUp(CriticalHits, gameController->CriticalHits, StepByOne);
}

engine::Routine GameplayMissionStatus::ArmorUpdate() {
  if (gameController->playercontroller->ARMOR <= 0) co_return;
  ShowMedal(kHighestRank);
  ArmorIco->StartPulse();
  ArmorTextPulse->StartPulse();
  co_await engine::Seconds(0.5f);
  ArmorIco->StopPulse();
  ArmorTextPulse->StopPulse();
}

engine::Routine GameplayMissionStatus::PlayerShineRank() {
  co_await engine::NextFrame();
  Rank->text = kDefeatLetter;
  // The thresholds rise with the rank, so the last one met gives the letter. With 80 saved and an
  // S paid, C, B and A are written in turn and A stays; with none met, the D stays.
  for (int rank = kLowestRank; rank <= PaidRank(); ++rank) {
    if (HpSaved_ >= MedalOf(rank).healthNeeded) Rank->text = MedalOf(rank).letter;
  }
}

int GameplayMissionStatus::PaidRank() const {
  // A grade of value 1 gives rank 2, the first medal. A value of 0 gives 1, where RankNo_ starts,
  // so the drain awards nothing.
  return kLowestRank - 1 + int(gameController->paid.grade);
}

}  // namespace game
