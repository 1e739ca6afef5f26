/*
 * Builds the grenade and medkit buttons on the left of the HUD, and the hints that explain them.
 * Both buttons get the same dressing from DressButton and then their own sounds and parts. The
 * buttons are handed to the player and to the BuyItemHUDController, and the hints to the mission.
 * Buttons and hints take their positions from the same layout, so each hint points at its button.
 */
#include "mission/consumables/grenade_button.h"
#include "mission/consumables/hints_controller.h"
#include "mission/consumables/medkit_button.h"
#include "mission/display/notes.h"
#include "mission/game_controller.h"
#include "mission/hud/buy_item_hud_controller.h"
#include "mission/player/player_controller.h"
#include "scenes/hud/combat_parts.h"
#include "scenes/kit/kit.h"
#include "scenes/sounds.h"
#include "scenes/templates/guns.h"

namespace game::scenes {
namespace {

using engine::Ref;
using engine::Vec2;
using kit::Object;

// The face scales with this: the disc is about 108 wide, the icon about 67, and the key cap sits
// 38.4 left of and below the centre.
constexpr float kButtonSize = 96;
constexpr int kVoiceLines = 3;
/// Over the HUD, and under the pause panel, which the back key can open over a hint.
constexpr float kHintDepth = -12;

/// Returns the icon.
Object DressButton(ConsumableButton& button, Ref<GameController> mission, const std::string& item,
                   char key) {
  // The item's name selects both the picture and the voice lines: "medkit" gives "kit/medkit" and
  // "voice_medkit".
  const Object face = kit::FaceOf(button.Owner());
  kit::Picture(face, {.size = Vec2(kButtonSize * 1.12f), .sprite = "kit/hud_disc"});
  const auto icon = kit::Picture(face, {.size = Vec2(kButtonSize * 0.7f), .sprite = "kit/" + item});
  button.Amount = kit::Number(face, {.at = {18, -38},
                                     .size = 34,
                                     .align = kit::Align::Left,
                                     .color = kit::kCream,
                                     .outlined = true});
  kit::KeyCap(button.Owner(), key, Vec2(-0.4f * kButtonSize));

  button.gameController = mission;
  // Copied now, so the mission must have its BuyItemHUDController before the buttons are built.
  button.buyItemHUDController = mission->buyItemHUDController;
  button.CharacterSounds = AddSounds(button.Owner(), "voice_" + item, kVoiceLines);
  return icon->Owner();
}

Ref<GrenadeButton> AddGrenade(Object hud, Ref<GameController> mission, Vec2 at) {
  const auto button = kit::Pressable(hud, at, Vec2(kButtonSize))->Add<GrenadeButton>();
  // The icon is kept apart from the disc and the amount, so the button can reach it by itself.
  button->GranadeIco = DressButton(*button, mission, "grenade", 'G');
  button->Audio = AddSound(button->Owner(), "grenade_throw");
  button->GrenadeFXTemplate = ThrownGrenade();
  // On the ground, under the player's feet.
  button->GrenadePlaceHolder = mission->playercontroller->Owner()->AddChild("Throw", {0, -1, 0});
  return button;
}

Ref<MedkitButton> AddMedkit(Object hud, Ref<GameController> mission, Vec2 at) {
  const auto button = kit::Pressable(hud, at, Vec2(kButtonSize))->Add<MedkitButton>();
  button->MedkitIco = DressButton(*button, mission, "medkit", 'H');
  button->Auido = AddSound(button->Owner(), "medkit");
  return button;
}

/// A hand that points at a button on the left edge, and a note at `offset` from that button.
void AddNote(Object hint, Vec2 button, Vec2 offset, std::string title, std::string text) {
  // Pinned at its top, it swings with the device's tilt.
  constexpr kit::Vec2 kSize{380, 150};
  // The pin sits half a card above the wanted centre and the card hangs the same 75 units below
  // it, so the card ends up centred at the offset. For the grenade that is 370 to the right of the
  // button, with the card spanning 180 to 560.
  const Object pin = kit::Group(hint, "Pin", button + offset + Vec2(0, kSize.y / 2));
  pin->Add<NoteController>();
  const Object card = kit::Card(pin, {.at = {0, -kSize.y / 2}, .size = kSize, .tilt = 1.5f});
  kit::Heading(card, {.at = {0, 40}, .text = std::move(title), .size = 40, .color = kit::kRed});
  kit::Paragraph(
      card,
      {.at = {0, -24}, .box = {330, 80}, .text = std::move(text), .align = kit::Align::Centre});
  // Placed at the button's right edge, 48 units from its centre.
  kit::Pointer(hint, button + Vec2(kButtonSize / 2, 0), 90);
}

Ref<HintsController> AddHints(Object hud, Ref<GameController> mission, const CombatLayout& layout) {
  // The component lives on the mission's object and not inside a hint, so hiding the hints does
  // not switch it off with them.
  const auto hints = mission->Owner()->Add<HintsController>();
  hints->gameController = mission;

  // The group stays at the HUD's origin, so the layout's positions can be used inside it
  // unchanged.
  hints->GrenadeHintView = kit::Group(hud, "Grenade hint", {}, kHintDepth);
  kit::Spotlight(hints->GrenadeHintView, engine::Rect::Around(layout.grenade, {130, 130}));
  AddNote(hints->GrenadeHintView, layout.grenade, {370, 0}, "Too many of them!",
          "Tap the grenade, or press G. It kills every zombie on the field.");
  // Built in full but hidden, until something activates the view through the references that are
  // handed out.
  hints->GrenadeHintView->SetActive(false);

  hints->MedkitHintView = kit::Group(hud, "Medkit hint", {}, kHintDepth);
  // The fight goes on under this one, so it lies low and leaves the track in view.
  AddNote(hints->MedkitHintView, layout.medkit, {150, -150}, "You are badly hurt!",
          "Tap the medkit, or press H. It restores all your health.");
  hints->MedkitHintView->SetActive(false);
  return hints;
}

}  // namespace

void AddConsumables(Object hud, Ref<GameController> mission, const CombatLayout& layout) {
  // The player must exist by now: its object also becomes the parent of the grenade's "Throw"
  // point.
  PlayerController& player = *mission->playercontroller;
  player.GrenadeGO = AddGrenade(hud, mission, layout.grenade);
  player.MedkitGO = AddMedkit(hud, mission, layout.medkit);
  // The same two buttons that the player holds, not copies, so both sides act on one object.
  mission->buyItemHUDController->grenadeButton = player.GrenadeGO;
  mission->buyItemHUDController->medkitButton = player.MedkitGO;

  mission->hintsController = AddHints(hud, mission, layout);
  // Another reference to the view inside the hints controller, so it can be set only after
  // AddHints.
  mission->GrenadeHint = mission->hintsController->GrenadeHintView;
}

}  // namespace game::scenes
