/*
 * Builds the aiming marks in the middle of the screen: the plain cross, the auto-aim cross and the
 * reload indicator, together with the switch for auto-aim. The marks lie at the depth under the
 * HUD. AddCrosshairs hands the plain cross and the indicator to the GUIController, and the rest to
 * the mission. The player's cameras must be set beforehand, because the auto-aim cross copies
 * them.
 */
#include "mission/aim/auto_aim_view_finder.h"
#include "mission/aim/view_finder.h"
#include "mission/game_controller.h"
#include "mission/guns/reload_anim.h"
#include "mission/hud/gui_controller.h"
#include "mission/player/player_controller.h"
#include "scenes/hud/combat_parts.h"
#include "scenes/kit/kit.h"

namespace game::scenes {
namespace {

using engine::Ref;
using engine::Vec2;
using kit::Object;

/// A pale stroke with a dark edge, which shows against sky and soil alike.
Object Stroke(Object parent, Vec2 at, Vec2 size) {
  const Object stroke = kit::Group(parent, "Stroke", at);
  // The dark piece is 2.2 larger in each direction, which leaves a rim of 1.1 on every side of the
  // cream one.
  kit::Stretched(stroke, {.size = size + 2.2f, .color = kit::kSoot.WithAlpha(0.75f)});
  kit::Stretched(stroke, {.size = size, .color = kit::kCream});
  return stroke;
}

Ref<ViewFinder> PlainCross(Object hud) {
  // Distance from the centre to the middle of a stroke. At a length of 13, each one runs from 9.5
  // to 22.5 and leaves a gap around the dot.
  constexpr float kRadius = 16;
  const Vec2 lying{13, 3};
  const Vec2 standing{lying.y, lying.x};
  const Object cross = kit::Group(hud, "Crosshair", {}, kit::depth::kUnderHud);
  // The dot in the centre is left out of ObjectToScale, which takes just the four strokes.
  Stroke(cross, {}, Vec2(lying.y));
  const auto finder = cross->Add<ViewFinder>();
  finder->ObjectToScale = {Stroke(cross, {-kRadius, 0}, lying), Stroke(cross, {kRadius, 0}, lying),
                           Stroke(cross, {0, -kRadius}, standing),
                           Stroke(cross, {0, kRadius}, standing)};
  return finder;
}

Ref<AutoAimViewFinder> AutoAimCross(Object hud, Ref<GameController> mission) {
  const Object cross = kit::Group(hud, "Auto-aim cross", {}, kit::depth::kUnderHud);
  const auto finder = cross->Add<AutoAimViewFinder>();
  finder->gameController = mission;
  finder->cameraPersp = mission->playercontroller->PlayerCamera;
  finder->cameraOrt = mission->playercontroller->cameragui;
  // Its tint alone is too dark to make out on a zombie.
  kit::Picture(cross, {.size = {80, 80}, .sprite = "kit/crosshair_ring", .color = kit::kCream});
  // Lists the blue ring alone, so the wider cream ring behind it is not among the finder's
  // pictures.
  finder->ViewFinders = {
      kit::Picture(cross, {.size = {72, 72}, .sprite = "kit/crosshair_ring", .color = kit::kSky})};
  // The cross and its switch both start hidden, and the mission gets references through which to
  // show them.
  cross->SetActive(false);
  return finder;
}

Object AutoAimSwitch(Object hud, Ref<GameController> mission, Vec2 at) {
  const Object button = kit::IconButton(
      hud, {.at = at, .size = 76, .icon = "kit/target", .plate = "kit/hud_disc", .label = "Auto"});
  button->Add<SwitchAutoAim>()->gameController = mission;
  button->SetActive(false);
  return button;
}

Ref<ReloadAnim> ReloadIndicator(Object hud) {
  const Object indicator = kit::Group(hud, "Reloading", {0, -92}, kit::depth::kUnderHud);
  const auto anim = indicator->Add<ReloadAnim>();
  // The arrows and the magazine are handed over as separate objects, so that one can move without
  // the other.
  anim->Arrows =
      kit::Picture(indicator, {.size = {72, 72}, .sprite = "kit/reload_arrows"})->Owner();
  anim->Ammo = kit::Picture(indicator, {.size = {30, 30}, .sprite = "kit/magazine"})->Owner();
  return anim;
}

}  // namespace

void AddCrosshairs(Object hud, Ref<GameController> mission, const CombatLayout& layout) {
  mission->guicontroller->viewFinder = PlainCross(hud);
  mission->guicontroller->reloadAnim = ReloadIndicator(hud);
  // The object that carries the finder set above, so this line has to follow it.
  mission->NormalViewFinder = mission->guicontroller->viewFinder->Owner();
  mission->autoAimViewFinder = AutoAimCross(hud, mission);
  mission->AutoAimSwitch = AutoAimSwitch(hud, mission, layout.autoAim);
}

}  // namespace game::scenes
