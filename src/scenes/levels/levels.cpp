/*
 * Pairs each mission scene name with the level function at the same index, so that loading the
 * scene builds that mission.
 */
#include "scenes/levels/levels.h"

#include <array>

#include "engine/scene/scene.h"
#include "foundation/tables/mission_data.h"
#include "scenes/levels/mission_rig.h"
#include "scenes/levels/places.h"

namespace game::scenes {
namespace {

// The order must match MissionScenes; the assertion below compares only the sizes, so two swapped
// entries would still compile.
constexpr auto kLevels =
    std::to_array<Level (*)()>({Cutting, Gorge, Village, Refinery, GoodsYard, Forest, Station,
                                Harbour, WheatFields, Camp, Marsh});
static_assert(kLevels.size() == MissionData::MissionScenes.size(),
              "a level for each mission scene");

}  // namespace

void RegisterLevels() {
  for (size_t map = 0; map < kLevels.size(); ++map) {
    // The index is captured by value because the scene is built after this loop has ended.
    engine::RegisterScene(std::string(MissionData::MissionScenes[map]),
                          [map] { BuildMission(kLevels[map]()); });
  }
}

}  // namespace game::scenes
