#include "scenes/levels/levels.h"

#include <array>

#include "engine/scene/scene.h"
#include "foundation/tables/mission_data.h"
#include "scenes/levels/mission_rig.h"
#include "scenes/levels/places.h"

namespace game::scenes {
namespace {

Level OpenCountry() { return {.scenery = "places/open_country"}; }

// clang-format off
constexpr std::array<Level (*)(), MissionData::MissionScenes.size()> kLevels{
    OpenCountry,
    OpenCountry,
    OpenCountry,
    Refinery,
    GoodsYard,
    OpenCountry,
    Station,
    Harbour,
    OpenCountry,
    Camp,
    OpenCountry,
};
// clang-format on

}  // namespace

void RegisterLevels() {
  for (size_t map = 0; map < kLevels.size(); ++map) {
    engine::RegisterScene(std::string(MissionData::MissionScenes[map]),
                          [map] { BuildMission(kLevels[map]()); });
  }
}

}  // namespace game::scenes
