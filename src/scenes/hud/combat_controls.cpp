/*
 * Assembles the fighting part of the HUD under the mission's GameInterface and hands its pieces to
 * the player. One CombatLayout is worked out for the screen and shared by all the parts, so that
 * their positions agree.
 */
#include "scenes/hud/combat_controls.h"

#include "menus/shop/boost_item_in_menu.h"
#include "mission/game_controller.h"
#include "mission/hud/gui_controller.h"
#include "mission/input/mouse_looking.h"
#include "mission/player/player_controller.h"
#include "scenes/hud/combat_parts.h"
#include "scenes/kit/pictures.h"

namespace game::scenes {
namespace {

kit::Object BoostIcon() {
  const auto icon = kit::Canvas("Boost");
  const auto item = icon->Add<BoostItemInMenu>();
  item->boost = kit::Picture(icon, {.at = {-52, -16}, .size = {58, 58}});
  // The sprites are numbered from 1: entry 0 gets boost sprite 1.
  for (size_t i = 0; i < item->sprites.size(); ++i) item->sprites[i] = kit::BoostSprite(int(i) + 1);
  return icon;
}

}  // namespace

void AddCombatControls(engine::Ref<GameController> mission, engine::Ref<engine::Camera> hudCamera) {
  const auto hud = kit::Group(mission->guicontroller->GameInterface, "Combat controls");
  const auto player = mission->playercontroller;
  // Set before AddCrosshairs, which copies this camera into the auto-aim cross.
  player->cameragui = hudCamera;
  player->buffsController = kit::Group(hud, "Boosts");
  player->BoostTemplate = BoostIcon;

  const auto layout = CombatLayout::ForScreen();
  AddCrosshairs(hud, mission, layout);
  AddGunControls(hud, mission, layout);
  AddConsumables(hud, mission, layout);

  // Comes last because AddConsumables is what fills in the player's grenade and medkit buttons.
  const auto look = player->Owner()->GetInChildren<MouseLooking>();
  look->cameragui = hudCamera;
  look->GrenadeGO = player->GrenadeGO;
  look->MedkitGO = player->MedkitGO;
}

}  // namespace game::scenes
