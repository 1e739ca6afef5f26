/*
 * Binds each scene's name to the function that builds it, and has the levels and overlays register
 * themselves too.
 */
#include "scenes/catalogue.h"

#include "engine/scene/scene.h"
#include "scenes/levels/levels.h"
#include "scenes/loader/first_scene.h"
#include "scenes/loader/loading_screen.h"
#include "scenes/loader/splash.h"
#include "scenes/menu/menu_scene.h"

namespace game::scenes {

void RegisterAll() {
  // Shares its name with the app's start through the constant, so the two cannot differ.
  engine::RegisterScene(kFirstScene, BuildFirstScene);
  engine::RegisterScene("Menu3.0", BuildMenu);
  engine::RegisterScene("LoadGame", BuildLoadingScreen);
  engine::RegisterScene("Intro_level1", BuildSplash);
  RegisterLevels();
  RegisterOverlays();
}

}  // namespace game::scenes
