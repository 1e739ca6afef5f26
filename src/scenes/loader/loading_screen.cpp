#include "scenes/loader/loading_screen.h"

#include "menus/loading/loading_game.h"
#include "scenes/kit/kit.h"

namespace game::scenes {
namespace {

constexpr int kCameraOrder = 20;

class ContinueControl : public engine::Component {
 public:
  void OnReleaseOver() override { Owner()->GetInParents<LoadingGame>()->CloseLoader(); }
};

}  // namespace

void BuildLoadingScreen() {
  const kit::Object screen = kit::Canvas("Loading screen", 0, kOverlayLayer);
  const auto camera = kit::InterfaceCamera(kOverlayLayer, kCameraOrder);
  camera->clear = engine::Camera::Clear::Color;
  camera->Owner()->SetParent(screen);

  const auto loading = screen->Add<LoadingGame>();
  loading->Button = kit::Tappable(kit::Group(screen, "Continue"), kit::ScreenSize());
  loading->Button->Add<ContinueControl>();
  kit::Heading(loading->Button, {.text = "Tap to continue", .color = kit::kPaper});
}

}  // namespace game::scenes
