#pragma once

#include "progression/loadout/mission_armory.h"
#include "scenes/kit/kit.h"

namespace game::scenes {

/// One of the loadout's two pages.
struct LoadoutPage {
  /// In the middle of the room for writing, which is `width` wide and reaches 295 up and down.
  kit::Object sheet;
  float width;
  kit::Ref<MissionArmory> armory;

  /// A heading over a rule.
  void Section(float y, const char* name) const;

  /// Keeps a look up to date while the loadout is open.
  void WhileOpen(engine::Action refresh) const {
    kit::EveryFrame(armory->Fade, std::move(refresh));
  }

  template <class Action>
  kit::Ref<Action> Wire(kit::Object control) const {
    const auto action = control->Add<Action>();
    action->missionarmory = armory;
    return action;
  }
};

/// The slots, the offers and the selected offer, down to 200 under the middle.
void AddBoosts(const LoadoutPage& page);

}  // namespace game::scenes
