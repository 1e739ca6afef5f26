#pragma once

#include "scenes/menu/stage.h"

// The parts of the menu scene. Each has a file of its own.
namespace game::scenes {

StartScreen AddStartScreen(kit::Object root);
/// Fills in the stage's share of the bar.
void AddTopBar(MenuStage& stage);
/// A way back, for the left end of the top bar.
kit::Object AddBarArrow(kit::Object corner, const std::string& label);

/// Also makes the top bar's counters lead to the bank.
void AddShop(const MenuStage& stage);
void AddMercenaries(const MenuStage& stage);
void AddWeapons(const MenuStage& stage);
void AddOptions(const MenuStage& stage);

void AddBriefing(const MenuStage& stage);
/// After the briefing, which its markers open.
void AddMap(const MenuStage& stage);
void AddLoadout(const MenuStage& stage);
void AddDailyReward(const MenuStage& stage);
void AddDailyTasks(const MenuStage& stage);
void AddProfile(const MenuStage& stage);
void AddSlotMachine(const MenuStage& stage);
void AddGallery(const MenuStage& stage);

void AddRaterPopup(const MenuStage& stage);
/// The free-gold tile, and the page that it leads to.
void AddOfferwall(const MenuStage& stage);

void AddVideoButton(const MenuStage& stage);
void AddLevelUp(const MenuStage& stage);

}  // namespace game::scenes
