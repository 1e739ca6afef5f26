#include "scenes/menu/panes.h"
#include "services/glue/watch_video.h"

namespace game::scenes {

void AddVideoButton(const MenuStage& stage) {
  // On a narrow screen the logo leaves no room beside the corner's first tile.
  const kit::Vec2 at = kit::Overhang() < 100 ? kit::Vec2(-85, -212) : kit::Vec2(-215, -80);
  const std::string label = "+" + std::to_string(WatchVideo::kGoldReward) + " gold";
  const kit::Object tile = kit::Tile(stage.start.offers, at, "kit/menu_video", label, 112);
  tile->Add<WatchVideo>()->menuController = stage.menu;
}

}  // namespace game::scenes
