#include "art/workshop/studio/studio.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "foundation/enums.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/mercenary_data.h"

namespace art::studio {
namespace {

std::vector<std::string> SheetModels() {
  std::vector<std::string> models{"cast/hero", "cast/boss_1", "cast/boss_2"};
  for (int type = 1; type <= game::kEnemyTypeCount; ++type) {
    models.push_back(fmt::format("cast/zombie_t{}", type));
  }
  for (int id = 1; id <= game::MercenaryData::kCount; ++id) {
    models.push_back(fmt::format("cast/mercenary_{}", id));
  }
  for (int gun = 1; gun <= game::GunData::GetGunCount(); ++gun) {
    models.push_back(fmt::format("arsenal/gun_{}", gun));
  }
  return models;
}

/// The share of the picture that is not the grey backdrop.
float Covered(const engine::Image& picture) {
  const auto backdrop = picture.At(0, 0);
  const auto drawn =
      std::ranges::count_if(picture.pixels, [&](auto pixel) { return pixel != backdrop; });
  return float(drawn) / float(picture.pixels.size());
}

// A contact sheet draws one model many times, and a model that has been drawn keeps its vertices on
// the graphics card only. Each turn must still find the model's triangles, and frame it.
TEST(Studio, CountsAndFramesTheSheetsModelsAgainAfterDrawingThem) {
  for (const std::string& model : SheetModels()) {
    SCOPED_TRACE(model);
    for (const float yaw : {30.f, 125.f, 30.f}) {
      const auto placed = Place(model);
      EXPECT_GT(CountTriangles(*placed).fine, 100u);
      EXPECT_GT(CountTriangles(*placed).coarse, 0u);
      EXPECT_GT(Covered(Take({.size = {120, 160}, .yaw = yaw})), 0.03f)
          << "at " << yaw << " degrees";
    }
  }
}

}  // namespace
}  // namespace art::studio
