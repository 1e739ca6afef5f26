#include "scenes/menu/menu_scene.h"

#include "foundation/global.h"
#include "menus/menu_controller.h"
#include "scenes/kit/kit.h"

namespace game::scenes {

void BuildMenu() {
  Global::Init();
  kit::InterfaceCamera()->clear = engine::Camera::Clear::Color;
  const kit::Object menu = kit::Canvas("Menu");
  menu->Add<MenuController>();
  kit::Heading(menu, {.text = "Corbask", .size = 120, .color = kit::kPaper});
}

}  // namespace game::scenes
