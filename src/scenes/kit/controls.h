#pragma once

#include <string>

#include "scenes/kit/gauges.h"

// Each control's object has a collider no smaller than a fingertip, and is where the screen adds
// the component that acts on a tap. Its looks are on a child that sinks while it is pressed.
namespace game::kit {

/// The paint of a plate: olive to go ahead, khaki for the ordinary, red for what loses or leaves,
/// brass for what costs gold or is on offer, and steel for what should not draw the eye.
enum class Tone { Go, Plain, Danger, Brass, Steel };
using enum Tone;

struct ButtonOptions {
  Vec2 at{0};
  Vec2 size{220, 72};
  std::string label;
  Tone tone = Plain;
  /// Left of the label.
  engine::Sprite icon;
  /// With a coin it has a price line under the label, or in its place if there is no label.
  Coin coin = Coin::None;
  std::string price = "0";
  float z = 0;
};
/// A stencilled plate. LabelOf, PriceOf and PlateOf reach its parts.
Object Button(Object parent, const ButtonOptions& options);

struct IconButtonOptions {
  Vec2 at{0};
  float size = 72;
  engine::Sprite icon;
  /// What the icon lies on: "kit/disc", "kit/disc_red", "kit/hud_disc", or empty for nothing.
  engine::Sprite plate = "kit/disc";
  /// A caption on its lower edge.
  std::string label;
  float z = 0;
};
Object IconButton(Object parent, const IconButtonOptions& options);

/// The red disc with a cross.
Object CloseButton(Object parent, Vec2 at);

/// A large square plate with an illustration over a caption, as on the start screen.
Object Tile(Object parent, Vec2 at, const engine::Sprite& icon, std::string label,
            float size = 128);

/// A control with no looks yet: put them on its FaceOf.
Object Pressable(Object parent, Vec2 at, Vec2 size, float z = 0);

Object FaceOf(Object control);
Ref<engine::SpriteRenderer> PlateOf(Object button);
Ref<PriceTag> PriceOf(Object button);

/// Lets `key` (a capital, or ' ') press `control`, and shows it on a key cap at `at`.
Object KeyCap(Object control, char key, Vec2 at);

/// A control with two looks, of which the screen shows one.
struct TwoFaced {
  Object root;
  Object on;
  Object off;
};
/// A file tab. `on` covers `off`, so a rule may also leave both showing and fade the root.
TwoFaced Tab(Object parent, Vec2 at, Vec2 size, const std::string& label,
             const engine::Sprite& icon = {});
/// A lever switch, 132 by 60.
TwoFaced Switch(Object parent, Vec2 at);

/// Returns the knob, whose local x runs from -travel / 2 to travel / 2.
Object Slider(Object parent, Vec2 at, float travel);

}  // namespace game::kit
