/*
 * Builds tappable controls in two layers: Pressable makes the root that takes the tap, with a face
 * under it that its PressFeedback holds, and plates, icons and words go on that face. What is made
 * later covers what was made earlier, so plates come first. Button also makes its label before its
 * price, because LabelOf, PlateOf and PriceOf look parts up by component type alone.
 */
#include "scenes/kit/controls.h"

#include <array>

#include "engine/input/key_control.h"
#include "scenes/kit/landmarks.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/surfaces.h"

namespace game::kit {
namespace {

constexpr float kPlatePadding = 20;

// The tone's number is the index, so the names must keep the order of Tone, and a new tone needs
// its name at the same place.
engine::Sprite PlateSprite(Tone tone) {
  static constexpr std::array kPlates = {"kit/plate_go", "kit/plate_plain", "kit/plate_danger",
                                         "kit/plate_brass", "kit/plate_steel"};
  return kPlates[static_cast<size_t>(tone)];
}

/// A label in the room that an icon on its left, if there is one, leaves it.
void AddWording(Object face, Vec2 room, const engine::Sprite& icon, LabelOptions label) {
  // On a 220 by 72 button with an icon, the icon takes 51.84: the label moves right by 25.92 and
  // its width is 220 - 40 - 51.84 = 128.16, which leaves a gap of 5 between them.
  const float iconRoom = icon.empty() ? 0 : room.y * 0.72f;
  label.at.x += iconRoom / 2;
  label.width = room.x - 2 * kPlatePadding - iconRoom;
  // Made even for empty text, since Button reads the label's position to place a price.
  Heading(face, label);
  if (icon.empty()) return;
  // An icon without words stands in the middle.
  const float x = label.text.empty() ? 0 : (iconRoom - room.x) / 2 + kPlatePadding - 5;
  Picture(face, {.at = {x, 0}, .size = Vec2(iconRoom), .sprite = icon});
}

}  // namespace

Object Pressable(Object parent, Vec2 at, Vec2 size, float z) {
  Object control = Tappable(Group(parent, "Control", at, z), size);
  control->Add<PressFeedback>(Group(control, "Face"));
  return control;
}

Object FaceOf(Object control) { return control->Get<PressFeedback>()->Face(); }

Ref<engine::SpriteRenderer> PlateOf(Object button) {
  return button->GetInChildren<engine::SpriteRenderer>();
}

Ref<PriceTag> PriceOf(Object button) { return button->GetInChildren<PriceTag>(); }

Object Button(Object parent, const ButtonOptions& options) {
  Object button = Pressable(parent, options.at, options.size, options.z);
  if (!options.label.empty()) button->name = options.label;
  Object face = FaceOf(button);
  Surface(face, PlateSprite(options.tone), {.size = options.size});

  const bool priced = options.coin != Coin::None;
  const bool twoLines = priced && !options.label.empty();
  const float height = options.size.y;
  // At height 72, a label over a price has size 28.08 at y 13.68, with the price at y -12.24; a
  // single line has size 38.88.
  const float fontSize = height * (twoLines ? 0.39f : 0.54f);
  const Color color = options.tone == Brass ? kSoot : kCream;
  AddWording(face, options.size, options.icon,
             {.at = {0, twoLines ? height * 0.19f : 1},
              .text = options.label,
              .size = fontSize,
              .color = color});
  if (priced) {
    // The price takes the label's x, so beside an icon the two lines share one centre.
    Price(face,
          {.at = {LabelOf(button)->Owner()->LocalPosition().x, twoLines ? -height * 0.17f : 1},
           .coin = options.coin,
           .text = options.price,
           .size = fontSize * 0.92f,
           .color = color});
  }
  return button;
}

Object IconButton(Object parent, const IconButtonOptions& options) {
  const Vec2 size(options.size);
  Object button = Pressable(parent, options.at, size, options.z);
  Object face = FaceOf(button);
  const bool plated = !options.plate.empty();
  if (plated) Picture(face, {.size = size * 1.12f, .sprite = options.plate});
  Picture(face, {.size = plated ? size * 0.68f : size, .sprite = options.icon});
  if (!options.label.empty()) {
    Number(face, {.at = {0, -options.size / 2 - 4},
                  .text = options.label,
                  .size = 26,
                  .width = options.size * 1.5f,
                  .color = kCream,
                  .outlined = true});
  }
  return button;
}

Object CloseButton(Object parent, Vec2 at) {
  return IconButton(parent, {.at = at, .size = 62, .icon = "kit/cross", .plate = "kit/disc_red"});
}

Object Tile(Object parent, Vec2 at, const engine::Sprite& icon, std::string label, float size) {
  Object tile = Pressable(parent, at, Vec2(size));
  // Copied here, before the label is moved from below.
  tile->name = label;
  Object face = FaceOf(tile);
  Picture(face, {.size = Vec2(size * 1.2f), .sprite = "kit/tile"});
  Picture(face, {.at = {0, size * 0.13f}, .size = Vec2(size * 0.7f), .sprite = icon});
  Number(face, {.at = {0, -size * 0.335f},
                .text = std::move(label),
                .size = std::max(kSmallestText, size * 0.195f),
                .width = size * 0.86f});
  return tile;
}

Object KeyCap(Object control, char key, Vec2 at) {
  const bool space = key == ' ';
  // Hung on the control rather than on its face, so it is not part of what sinks.
  Object cap =
      Stretched(control, {.at = at, .size = {space ? 76 : 36, 36}, .sprite = "kit/key_cap"})
          ->Owner();
  Number(cap, {.at = {0, 3}, .text = space ? "Space" : std::string(1, key), .size = 22});
  control->Add<engine::KeyControl>(key)->cap = cap;
  return cap;
}

TwoFaced Tab(Object parent, Vec2 at, Vec2 size, const std::string& label,
             const engine::Sprite& icon) {
  Object root = MarkLandmark(Pressable(parent, at, size));
  root->name = label;
  auto look = [&](const char* sprite, Color color) {
    Object tab = Surface(FaceOf(root), sprite, {.size = size});
    AddWording(tab, size, icon, {.text = label, .size = size.y * 0.52f, .color = color});
    return tab;
  };
  // Made in a statement of its own, because the initialisers below run in order and would make
  // `on` first, under `off`.
  Object off = look("kit/tab_off", kPaper);
  return {.root = root, .on = look("kit/tab_on", kInk), .off = off};
}

TwoFaced Switch(Object parent, Vec2 at) {
  Object root = Pressable(parent, at, {132, 60});
  Object off = Picture(FaceOf(root), {.sprite = "kit/switch_off"})->Owner();
  return {
      .root = root, .on = Picture(FaceOf(root), {.sprite = "kit/switch_on"})->Owner(), .off = off};
}

Object Slider(Object parent, Vec2 at, float travel) {
  // With a travel of 200 the track reaches 120 to each side, so the knob's middle stops 20 short
  // of its ends.
  Object track =
      Stretched(parent, {.at = at, .size = {travel + 40, 48}, .sprite = "kit/slider_track"})
          ->Owner();
  Object knob = Pressable(track, {}, Vec2(kSmallestTarget));
  Picture(FaceOf(knob), {.sprite = "kit/slider_knob"});
  return knob;
}

}  // namespace game::kit
