/*
 * Builds the splash screen, on which the logo springs up, and sets up StartScene with the next
 * scene's name, the delay, the sound and a button for skipping.
 */
#include "scenes/loader/splash.h"

#include "engine/tween/tween.h"
#include "foundation/start_scene.h"
#include "scenes/menu/stage.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

constexpr float kSeconds = 3.5f;
constexpr float kLogoLands = 0.5f;

}  // namespace

void BuildSplash() {
  kit::InterfaceCamera()->clear = engine::Camera::Clear::Color;
  const kit::Object screen = kit::Canvas("Splash");
  kit::TitleArt(screen);
  kit::Vignette(screen);
  const kit::Object logo =
      kit::Picture(screen, {.at = {0, 170}, .size = {800, 290}, .sprite = "kit/logo"})->Owner();
  // The tween grows the logo from its present scale, so it must be nothing first. OutBack carries
  // it a little past full size before it settles.
  logo->SetLocalScale(engine::Vec3(0));
  engine::tween::ScaleTo(logo, engine::Vec3(1),
                         {.time = kLogoLands, .ease = engine::Ease::OutBack});

  const auto splash = screen->Add<StartScene>();
  splash->Scene = "Menu3.0";
  splash->Delay = kSeconds;
  splash->Sound = AddSound(screen, "splash");
  // Halfway through the logo's growth, at 0.25 seconds.
  splash->SoundDelay = kLogoLands / 2;
  splash->SkipButton =
      kit::Button(kit::Anchored(screen, kit::Edge::BottomRight),
                  {.at = {-120, 60}, .size = {190, 72}, .label = "Skip", .tone = kit::Steel});
  Bind(splash->SkipButton, splash, &StartScene::Skip);
}

}  // namespace game::scenes
