/*
 * Builds the menu's tutorial pages in the order in which the menu will number them. Each page
 * holds one or more lessons, and each lesson a function that looks its control up anew whenever
 * the Guide asks, so panels may open and close freely. An empty object from such a function means
 * that the lesson does not apply yet, and the page then tries its next lesson or waits.
 */
#include "menus/button.h"
#include "menus/menu_buttons.h"
#include "menus/menu_controller.h"
#include "menus/popups/popup_buttons.h"
#include "menus/weapons/equip_gun_controller.h"
#include "menus/weapons/gun_swipe.h"
#include "menus/weapons/weapon_buttons.h"
#include "mission/input/clicker.h"
#include "progression/daily/daily_reward_controller.h"
#include "progression/loadout/loadout_buttons.h"
#include "progression/map/map_buttons.h"
#include "progression/map/mission_on_map.h"
#include "progression/map/mission_popup.h"
#include "scenes/tutorial/guide.h"
#include "scenes/tutorial/pages.h"

namespace game::scenes {
namespace {

using kit::Object;

// The placeholder only marks the slot, so the search climbs to the Button around it, whose object
// takes the tap. With no panel to be found, the empty result keeps the page waiting.
Object PrimarySlot() {
  const auto panel = engine::Find<EquipGunController>();
  if (!panel) return {};
  return panel->PrimaryGunPlaceHolder->Owner()->GetInParents<Button>()->Owner();
}

Object BriefingsPlay() {
  const Object briefing = Showing<MissionPopup>();
  if (!briefing) return {};
  return briefing->GetInChildren<Button>()->Owner();
}

// A page's place in this list becomes its index in TutorialPages, so inserting one shifts all that
// follow. Within a page the first lesson to find its control wins: mission 1 is asked for only
// once ButtonPlay no longer shows.
std::vector<std::vector<Lesson>> Pages() {
  return {
      {{Showing<CloseRewardPaneButton>, "Welcome aboard, gunner",
        "Report every day for a bonus. Tap OK."}},
      {{Showing<ShowWeaponPaneButton>, "You will need a gun", "Tap Weapons."}},
      {{Showing<GunItem>, "Start small", "Tap the first pistol on the list."}},
      {{Showing<WeaponUnlockButton>, "Make it yours", "Unlock the pistol with your silver."}},
      {{Showing<Button1>, "Sign for it", "Tap Confirm."}},
      {{Showing<WeaponUpgradeButton>, "It could hit harder", "Tap Upgrade."}},
      {{Showing<Button1>, "Money well spent", "Tap Confirm."}},
      {{Showing<WeaponAmmoButton>, "Bullets are not free", "Buy a clip of ammunition."}},
      {{Showing<WeaponEquipButton>, "Take it with you", "Tap Equip."}},
      {{PrimarySlot, "Keep it to hand", "Put it in the primary slot."}},
      {{Showing<BackButton>, "Armed and ready", "Tap Back to leave the armory."}},
      {{Showing<ButtonPlay>, "The train is waiting", "Tap Play to open the map."},
       {Showing<MissionOnMapv2>, "Your first posting", "Tap mission 1."}},
      {{BriefingsPlay, "These are your orders", "Read them, then tap Play."}},
      {{Showing<PlayMission>, "All aboard", "This is what you carry. Tap Play."}},
  };
}

}  // namespace

void AddMenuTutorial(engine::Ref<MenuController> menu) {
  const Object pages = kit::Group(menu->Owner(), "Tutorial", {}, kit::depth::kTutorial);
  // A tap in the middle of a slide would turn the page, though the menu drops what it asks for.
  const auto isSliding = [menu] { return menu->LockAction() || Clicker::lockTime > 0; };
  // The list is a temporary that lives as long as the loop, which lets each page's lessons be
  // moved out of it.
  for (auto& lessons : Pages()) {
    menu->TutorialPages.push_back(Guide::AddPage(pages, std::move(lessons), isSliding));
  }
}

}  // namespace game::scenes
