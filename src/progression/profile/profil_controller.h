#pragma once

#include "menus/badged_button.h"
#include "menus/pane.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

enum class ProfilEnum { PROFIL, ACHIEVEMENTS };

/// The pane with the player's service record on one tab and the achievements on the other.
class ProfilController : public engine::Component, public IPane {
 public:
  using Object = engine::Ref<engine::GameObject>;
  using Label = engine::Ref<engine::Text>;

  static constexpr BookSlide kLeftSlide{BookSlide::Side::Left, {-280, 0}, {-550, 0}};
  static constexpr BookSlide kRightSlide{BookSlide::Side::Right, {0, 0}, {800, 0}};
  /// Where the middle of the experience bar is when it is empty, and when it is full.
  static constexpr engine::Vec3 kBarEmpty{-63, 6, -1};
  static constexpr engine::Vec3 kBarFull{71, 6, -1};

  Object LeftBook, RightBook;
  Object Fade;
  engine::Ref<engine::AudioSource> ShowHideAudio;
  using Needs = engine::Needs<&ProfilController::ShowHideAudio>;

  ProfilEnum profilEnum = ProfilEnum::PROFIL;
  Object Profil, Achievements;
  Object ProfilIco, AchievementsIco;
  /// The badge on the achievements' tab.
  Object NewIco;

  Label Lv, Exp;
  Object LvlBar;
  Label Missions, MissionsS, MissionsA, MissionsB, MissionsC, MissionsD;
  Label Kills, Headshots, CriticalHits;

  void OnCreate() override;
  float Show() override;
  float Hide() override;

  void UpdateStats();
  void SwitchEnum(ProfilEnum tab);
  void EnumUpdate();

 private:
  void ShowBadge();
};

class ProfilEnumButton : public engine::Component, public IClickable {
 public:
  engine::Ref<ProfilController> profilController;
  using Needs = engine::Needs<&ProfilEnumButton::profilController>;
  ProfilEnum profilEnum = ProfilEnum::PROFIL;

  float Clicked() override;
};

class ProfilButton : public BadgedButton<ProfilButton> {
 public:
  static constexpr const char* kBadgeKey = "ProfilShowNewIco";

  /// Sets the badge by whether an achievement's reward is waiting.
  static void RefreshNewIco();

  void OnCreate() override { RefreshNewIco(); }
  float Clicked() override;
};

}  // namespace game
