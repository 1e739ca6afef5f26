/*
 * Puts the menu scene together: first the camera with its click handler and music, then the stage,
 * then the panes one after another. SetStage fills a MenuStage with the handles that the panes
 * share, and most builders take it as const, so its fields have to be set before they run.
 */
#include "scenes/menu/menu_scene.h"

#include "mission/input/clicker.h"
#include "scenes/menu/panes.h"
#include "scenes/menu/popups.h"
#include "scenes/sounds.h"
#include "scenes/tutorial/pages.h"

namespace game::scenes {
namespace {

void AddCamera() {
  const auto camera = kit::InterfaceCamera();
  camera->clear = engine::Camera::Clear::Color;
  const kit::Object eye = camera->Owner();
  eye->tag = "MainCamera";
  eye->Add<Clicker>()->ClickAudio = AddSound(eye, "click");
  AddMusic(eye, "music_menu");
}

MenuStage SetStage() {
  MenuStage stage;
  stage.root = kit::Canvas("Menu");
  stage.menu = stage.root->Add<MenuController>();
  stage.start = AddStartScreen(stage.root);
  AddTopBar(stage);

  // One handle goes to both the stage and the menu controller. It has to exist before the lines
  // below, which hang further popups on it.
  stage.popups = stage.menu->popupController = AddPopups(stage.root);
  stage.popups->menuController = stage.menu;
  stage.popups->ExitPopup =
      AddExitPopup(stage.root, "The dead will still be here\nwhen you come back.");
  AddSuggestionPopup(stage.popups);
  AddRaterPopup(stage);
  return stage;
}

}  // namespace

void BuildMenu() {
  AddCamera();
  const MenuStage stage = SetStage();
  AddBriefing(stage);
  // Looks up MissionPopup through the menu controller, so the briefing must already be in place.
  AddMap(stage);
  AddLoadout(stage);
  AddDailyReward(stage);
  AddOptions(stage);
  AddShop(stage);
  AddMercenaries(stage);
  AddDailyTasks(stage);
  AddProfile(stage);
  AddSlotMachine(stage);
  AddGallery(stage);
  AddWeapons(stage);
  AddOfferwall(stage);
  AddVideoButton(stage);
  AddLevelUp(stage);
  AddMenuTutorial(stage.menu);
}

}  // namespace game::scenes
