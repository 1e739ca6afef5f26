/*
 * Shows a message either as a scene of its own or over the present one. ShowNotice leaves the
 * message and the follow-up in variables of the file, because the scene's builder takes no
 * arguments, and Build reads them when the scene loads. ShowNoticeOver builds at once and stops
 * game time until the tap.
 */
#include "scenes/loader/notice.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/typeface.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/modal.h"
#include "scenes/loader/overlay.h"

namespace game::scenes {
namespace {

constexpr char kScene[] = "Notice";
constexpr engine::Color kBackdrop{0.12f, 0.1f, 0.08f};

std::string text;
std::function<void()> then;

class TapToGoOn : public engine::Component {
 public:
  void OnReleaseOver() override {
    // The follow-up is taken out before it runs, so a second tap does nothing, and a follow-up
    // that calls ShowNotice can set a new one without losing it.
    if (then) std::exchange(then, nullptr)();
  }
};

/// Holds the game still while its object is shown, and takes it away at a tap.
class TapToDismiss : public engine::Component {
 public:
  void OnEnable() override {
    heldScale_ = engine::time::Scale();
    engine::time::SetScale(0);
  }
  void OnDisable() override {
    // Unless something else has set the time meanwhile.
    if (engine::time::Scale() == 0) engine::time::SetScale(heldScale_);
  }
  // Destroys from the root, since this sits on the dimmer, and the text and camera must go too.
  // Being destroyed also disables it, which gives the time back.
  void OnReleaseOver() override { engine::Destroy(Owner()->Root()); }

 private:
  float heldScale_ = 1;
};

void Build() {
  const kit::Object screen = kit::Canvas(kScene);
  const auto camera = kit::InterfaceCamera();
  camera->clear = engine::Camera::Clear::Color;
  camera->background = kBackdrop;
  camera->Owner()->SetParent(screen);
  const kit::Vec2 size = kit::ScreenSize();
  const kit::Label told = kit::Paragraph(screen, {.box = {size.x * 0.7f, size.y * 0.6f},
                                                  .text = text + (then ? "\n\nTap to go on." : ""),
                                                  .size = 26,
                                                  .align = kit::Align::Centre,
                                                  .color = kit::kCream});
  // What it tells may be that a font is damaged.
  told->font = engine::Typeface::Readable(told->font);
  kit::CatchTaps(screen, size)->Add<TapToGoOn>();
}

}  // namespace

void ShowNoticeOver(std::string told) {
  engine::Build([&] {
    const kit::Object screen = OverlayScreen("Notice", overlay_depth::kNotice);
    engine::KeepAcrossScenes(screen);
    kit::Dimmer(screen, 1, 0.92f)->Add<TapToDismiss>();
    const kit::Vec2 size = kit::ScreenSize();
    kit::Paragraph(screen, {.box = {size.x * 0.7f, size.y * 0.6f},
                            .text = told + "\n\nTap to go on.",
                            .size = 26,
                            .align = kit::Align::Centre,
                            .color = kit::kCream});
  });
}

void ShowNotice(std::string told, std::function<void()> next) {
  // Both must be set before the scene is loaded, since Build reads them, also to decide whether to
  // add the line about tapping.
  text = std::move(told);
  then = std::move(next);
  engine::RegisterScene(kScene, Build);
  engine::LoadScene(kScene);
}

}  // namespace game::scenes
