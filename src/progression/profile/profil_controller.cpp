/*
 * Drives the profile pane, with its statistics and achievements tabs, and the badge for
 * achievements that are ready to be taken. Each Show reads the figures, the chosen tab and the
 * badge afresh, while Hide only puts the pane away. The badge takes a detour: RefreshNewIco works
 * out the flag, and ShowBadge, subscribed to ShowNewIcoAction, copies it to the icon.
 */
#include "progression/profile/profil_controller.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/achievement_data.h"
#include "menus/menu_controller.h"
#include "mission/result/result_bar.h"

namespace game {
namespace {

constexpr TabStyle kTabs{.chosenScale = 1.25f};

}  // namespace

void ProfilController::OnCreate() {
  ProfilButton::ShowNewIcoAction.Subscribe(this, &ProfilController::ShowBadge);
}

float ProfilController::Show() {
  ShowHideAudio->Play();
  kLeftSlide.Open(LeftBook);
  kRightSlide.Open(RightBook);
  Fade->SetActive(true);
  UpdateStats();
  EnumUpdate();
  ProfilButton::RefreshNewIco();
  return 0;
}

float ProfilController::Hide() {
  ShowHideAudio->Play();
  kLeftSlide.Close(LeftBook);
  kRightSlide.Close(RightBook);
  Fade->SetActive(false);
  return 0;
}

void ProfilController::UpdateStats() {
  const int span = Global::ExpForNextLv();
  const int gathered = ExpInLevel();
  // With 150 of 600 points gathered the share is 0.25, which both scales the bar and places it a
  // quarter of the way from kBarEmpty to kBarFull. Without the casts, integer division would give
  // 0 until the level was full.
  const float share = float(gathered) / float(span);
  Lv->text = fmt::format("Lv. {}", Global::Lvl());
  Exp->text = fmt::format("{}/{}", gathered, span);
  LvlBar->SetLocalPosition(glm::mix(kBarEmpty, kBarFull, share));
  LvlBar->SetLocalScale({share, 1, 1});

  Missions->text = std::to_string(Global::MissionDone());
  MissionsS->text = std::to_string(Global::MissionSDone());
  MissionsA->text = std::to_string(Global::MissionADone());
  MissionsB->text = std::to_string(Global::MissionBDone());
  MissionsC->text = std::to_string(Global::MissionCDone());
  MissionsD->text = std::to_string(Global::MissionDDone());
  Kills->text = std::to_string(Global::ZombieKilledTotal());
  Headshots->text = std::to_string(Global::Headshots());
  CriticalHits->text = std::to_string(Global::CriticalHits());
}

// Choosing the tab that is already open still runs the update, so the achievements are reloaded.
void ProfilController::SwitchEnum(ProfilEnum tab) {
  profilEnum = tab;
  EnumUpdate();
}

void ProfilController::EnumUpdate() {
  // Hidden first in any case, so that its list reads the progress afresh.
  Achievements->SetActive(false);
  kTabs.Show(ProfilIco, Profil, profilEnum == ProfilEnum::PROFIL);
  kTabs.Show(AchievementsIco, Achievements, profilEnum == ProfilEnum::ACHIEVEMENTS);
}

void ProfilController::ShowBadge() { NewIco->SetActive(ProfilButton::ShowNewIco()); }

float ProfilEnumButton::Clicked() {
  profilController->SwitchEnum(profilEnum);
  return kTabs.fadeSeconds;
}

void ProfilButton::RefreshNewIco() { SetShowNewIco(AchievementData::AnyAchievementToTake()); }

float ProfilButton::Clicked() {
  menuController->ShowProfilPane();
  return 0;
}

}  // namespace game
