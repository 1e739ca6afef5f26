/*
 * Supplies the common parts of screens on the overlay layer: a root with its own camera, the
 * title, the loading strip, and buttons that work apart from the usual binding. A button made by
 * OnTap plays a click and then calls its target's method.
 */
#include "scenes/loader/overlay.h"

#include "engine/scene/scene.h"
#include "scenes/kit/motion.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

constexpr int kCameraOrder = 30;
constexpr float kClickSeconds = 1;

class OverlayButton : public engine::Component {
 public:
  OverlayButton(kit::Ref<engine::Component> target, engine::Task method)
      : target_(target), method_(method) {}

  void OnReleaseOver() override {
    // The click is no part of the screen, which the tap may close.
    engine::Destroy(engine::Instantiate(Click), kClickSeconds);
    // Comes last, since the method may destroy the screen and this button with it.
    method_(*target_);
  }

 private:
  static kit::Object Click() {
    const kit::Object click = engine::GameObject::Create("Click");
    AddSound(click, "click", {.playOnEnable = true});
    return click;
  }

  kit::Ref<engine::Component> target_;
  engine::Task method_;
};

}  // namespace

kit::Object OverlayScreen(std::string name, float z) {
  const kit::Object screen = kit::Canvas(std::move(name), z, kOverlayLayer);
  // The camera hangs on the screen, so hiding or destroying the screen ends its drawing too.
  kit::InterfaceCamera(kOverlayLayer, kCameraOrder)->Owner()->SetParent(screen);
  return screen;
}

void AddTitle(kit::Object screen) {
  kit::CatchTaps(kit::TitleArt(screen), kit::ScreenSize());
  kit::Picture(screen, {.at = {0, 185}, .size = {640, 230}, .sprite = "kit/logo"});
}

kit::Label AddLoadingStrip(kit::Object screen) {
  const kit::Object strip = kit::Glass(screen, {.at = {0, -312}, .size = {270, 76}});
  kit::Picture(strip, {.at = {-88, 0}, .size = kit::Vec2(54), .sprite = "kit/menu_options"})
      ->Owner()
      ->Add<kit::Spinning>(-140.f);
  // The label is returned so that the caller can change the wording, while the wheel keeps turning
  // beside it.
  return kit::Heading(
      strip, {.at = {-44, 0}, .text = "Loading", .align = kit::Align::Left, .color = kit::kCream});
}

kit::Object OnTap(kit::Object control, kit::Ref<engine::Component> target, engine::Task method) {
  // The component is added to the control, which is then returned so that calls can be chained.
  control->Add<OverlayButton>(target, method);
  return control;
}

}  // namespace game::scenes
