/*
 * Builds the pause panel, the offer of a revive and the question before quitting, and hides them
 * once they are stored in the mission and its GUI controller. The GUI controller must already be
 * set on the mission. The buttons reach the game through the mission reference that AddButton
 * gives them.
 */
#include "scenes/hud/panels.h"

#include "mission/game_controller.h"
#include "mission/hud/gui_controller.h"
#include "mission/hud/mission_buttons.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/option_controls.h"
#include "scenes/menu/popups.h"

namespace game::scenes {
namespace {

using engine::Ref;
using engine::Vec2;
using kit::Object;

/// The back key can open the pause panel over the offer of a revive.
constexpr float kReviveDepth = kit::depth::kOverPane + 8;

// Button can be any component with a gameController field that accepts the mission; the field is
// set as soon as the component is added.
template <class Button>
void AddButton(Object sheet, Ref<GameController> mission, const kit::ButtonOptions& options) {
  kit::Button(sheet, options)->Add<Button>()->gameController = mission;
}

Object PausePanel(Object hud, Ref<GameController> mission) {
  const auto [root, sheet, title] =
      kit::Popup(hud, {.size = {640, 640}, .title = "Paused", .z = kit::depth::kOverPane});
  // Room between the slider and the buttons for the tutorial's hand to point at the knob from
  // below without covering either button.
  AddOptionControls(sheet, {0, 166});
  AddButton<ExitButton>(sheet, mission, {.at = {-140, -240}, .label = "Exit", .tone = kit::Danger});
  AddButton<ResumeButton>(sheet, mission, {.at = {140, -240}, .label = "Resume", .tone = kit::Go});
  // The root is returned, not the sheet, so that switching it off hides the whole popup.
  return root;
}

Object RevivePanel(Object hud, Ref<GameController> mission) {
  const auto [root, sheet, title] =
      kit::Popup(hud, {.size = {660, 460}, .title = "You are down!", .z = kReviveDepth});
  const Object print = kit::Photograph(sheet, {.at = {-185, 10}, .size = {170, 170}, .tilt = 4});
  kit::Picture(print, {.size = Vec2(130), .sprite = "kit/medkit"});
  kit::Paragraph(sheet, {.at = {100, 5},
                         .box = {350, 160},
                         .text = "The medic can get you back on your feet at full health, while "
                                 "the crew clears the track with grenades."});
  // The two buttons mirror each other around the middle: this one spans -265 to -25 and the other
  // 25 to 265, a gap of 50 between opposite choices.
  AddButton<ReviveCancel>(
      sheet, mission,
      {.at = {-145, -148}, .size = {240, 80}, .label = "Give up", .tone = kit::Danger});
  // The price shown comes from the constant in GameController, so a change there also reaches the
  // button.
  AddButton<ReviveOk>(sheet, mission,
                      {.at = {145, -148},
                       .size = {240, 80},
                       .label = "Revive",
                       .tone = kit::Go,
                       .coin = kit::Coin::Gold,
                       .price = std::to_string(GameController::kRevivePrice)});
  return root;
}

}  // namespace

void AddPanels(Object hud, Ref<GameController> mission) {
  mission->Revive = RevivePanel(hud, mission);
  // Despite its name, this field holds the whole pause panel. The round button that carries the
  // PauseButton component is made in the HUD's top row and is not stored here.
  mission->guicontroller->PauseButton = PausePanel(hud, mission);
  mission->ExitPopup =
      AddExitPopup(hud, "Your training is not over. It will start again next time.");
  for (const Object& panel :
       {mission->Revive, mission->guicontroller->PauseButton, mission->ExitPopup}) {
    panel->SetActive(false);
  }
}

}  // namespace game::scenes
