#include "scenes/levels/levels.h"

#include "engine/scene/scene.h"
#include "foundation/tables/mission_data.h"
#include "scenes/levels/mission_rig.h"

namespace game::scenes {
namespace {

Level OpenCountry() { return {.scenery = "places/open_country"}; }

}  // namespace

void RegisterLevels() {
  for (const std::string_view name : MissionData::MissionScenes) {
    engine::RegisterScene(std::string(name), [] { BuildMission(OpenCountry()); });
  }
}

}  // namespace game::scenes
