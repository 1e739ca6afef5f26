#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "foundation/tables/levels.h"

namespace game {

class PopupController;
class UpperBarcontroller;
class WeaponController;

/// The hub of the menu scene: it opens and closes the panes, one at a time, and takes the back key.
/// It also keeps the tutorial's place, which missions share.
class MenuController : public engine::Component {
 public:
  using Object = engine::Ref<engine::GameObject>;

  static inline engine::Ref<MenuController> instance;
  /// Set by the loader, to tell the app's first menu from those after a mission.
  static inline bool RunFromLoader = false;
  static inline bool IsTutorial = false;
  /// While clear, the back key is ignored everywhere.
  static inline bool BackButtonActive = true;
  /// Clear while the loadout counts the armour up.
  static inline bool CanPlayMission = true;

  /// The panes. Each carries an IPane.
  Object MissionPopup;
  Object MissionArmory;
  Object shopController;
  Object DailyTask;
  Object MercenaryController;
  Object WeaponController;
  Object ProfilController;
  Object SlotController;
  Object OptionsController;
  Object dailyRewardController;
  Object GalleryController;

  /// The first shows while no pane is open, the second while one is.
  Object OptionsButton;
  Object BackButton;
  engine::Ref<UpperBarcontroller> upperBarcontroller;
  engine::Ref<PopupController> popupController;
  engine::Ref<game::WeaponController> weaponController;
  using Needs = engine::Needs<&MenuController::upperBarcontroller, &MenuController::popupController,
                              &MenuController::weaponController>;
  /// The rewards for reaching level 2 and onwards. The last one repeats.
  std::vector<Levels> levels;
  /// The tutorial's pages from 0 up to the one on the loadout.
  std::vector<Object> TutorialPages;

  static int TutorialPage() { return tutorialPage_; }
  static void SetTutorialPage(int page);
  /// Turns to `page`, if the tutorial is running.
  static void TurnTutorialTo(int page);
  /// Turns page `from` to the next one, if the tutorial is running and stands there.
  static void AdvanceTutorial(int from);
  /// Brings the achievements for kills and levels up to date.
  static void InitAchiv();
  /// Opens the rating prompt, if it is due between two screens of the menu.
  static void OfferRating();

  /// Empty in the base view.
  Object Currentpane() const { return Currentpane_; }
  /// A switch of panes is under way, and requests are dropped.
  bool LockAction() const { return LockAction_; }

  void ShowMissionPopup() { Request(MissionPopup); }
  void ShowMissionArmory();
  void ShowDailyTask() { Request(DailyTask); }
  void ShowMercenaryPane() { Request(MercenaryController); }
  void ShowWeaponPane() { Request(WeaponController); }
  void ShowGalleryPane() { Request(GalleryController); }
  void ShowProfilPane() { Request(ProfilController); }
  void ShowSlotPane() { Request(SlotController); }
  void ShowOptionsPane() { Request(OptionsController); }
  void ShowDailyRewards() { Request(dailyRewardController); }
  void ShowShop(const std::string& msg);
  void ShowShopBank(const std::string& msg);
  /// Closes the open pane or, in the base view, toggles the exit popup.
  void HideCurrent();
  /// Runs the pending back action, or else HideCurrent.
  void GoBack();

  int GetBoostCount(BoostEnum boost) const;

  void OnCreate() override;
  void Update() override;

 private:
  engine::Routine Begin();
  void Greet();
  void RewardNextLevel();
  engine::Action LevelCheckIt(int level);

  void Request(Object pane);
  engine::Routine SwitchPane(Object pane);
  void ShowTutorialPage();
  void TakeBackKey();

  static inline int tutorialPage_ = 0;

  Object Currentpane_;
  bool LockAction_ = false;
};

}  // namespace game
