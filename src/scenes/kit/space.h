#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "foundation/layers.h"

// Interface space: the origin is the middle of the screen, y points up and lower z is nearer. It is
// always 768 units high, and from 1024 wide at 4:3 to 1707 at 20:9.
namespace game::kit {

using engine::Color;
using engine::Ref;
using engine::Vec2;
using Object = Ref<engine::GameObject>;

inline constexpr float kHalfHeight = 384;
/// Half the width of a 4:3 screen: whatever lies within it is seen on every screen.
inline constexpr float kSafeHalfWidth = 512;
inline constexpr float kTopBarHeight = 72;
/// 64 and 16 pixels on a screen 720 high.
inline constexpr float kSmallestTarget = 70;
inline constexpr float kSmallestText = 18;

/// World z of each band, from back to front. What is in a band may come up to 15 units nearer.
namespace depth {
/// Taps reach 800 units beyond kNearest, so nothing behind this can be tapped.
inline constexpr float kBackdrop = 620;
inline constexpr float kMap = 600;
inline constexpr float kStartScreen = 100;
/// Crosshairs, blood and floating texts, under the HUD's controls.
inline constexpr float kUnderHud = 40;
inline constexpr float kPaneDimmer = 20;
inline constexpr float kPane = 0;
inline constexpr float kHud = 0;
/// What opens over a pane or the HUD: a picker, the pause panel. In the menu it lies under the top
/// bar, which a TopBarDimmer dims with the rest.
inline constexpr float kOverPane = -30;
inline constexpr float kTopBar = -55;
inline constexpr float kPopup = -80;
inline constexpr float kTutorial = -115;
/// Fades to black and whatever else covers everything.
inline constexpr float kOverlay = -145;
inline constexpr float kNearest = -170;
}  // namespace depth

Vec2 ScreenSize();
float HalfWidth();
/// How far each side of this screen lies beyond that of a 4:3 one.
float Overhang();

/// Draws `layer` over whatever cameras of a lower order have drawn. Where it is the only camera,
/// set its `clear` to a colour.
Ref<engine::Camera> InterfaceCamera(engine::Layer layer = kInterfaceLayer, int order = 10);

/// A root object for widgets to hang from.
Object Canvas(std::string name, float z = 0, engine::Layer layer = kInterfaceLayer);

/// An empty object that moves, hides or fades its children together.
Object Group(Object parent, std::string name, Vec2 at = {}, float z = 0);

/// A group that keeps those of its children that are shown `pitch` apart, and centred on it.
Object Lineup(Object parent, Vec2 at, Vec2 pitch);
/// Runs `refresh` just before each frame is drawn, while `object` is shown.
void EveryFrame(Object object, engine::Action refresh);

enum class Edge { TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight };
/// A point on the rim of this screen.
Vec2 PointOn(Edge edge);
/// A group at that point, for a `parent` in the middle of the screen.
Object Anchored(Object parent, Edge edge);

/// Gives `object` a collider of `size`, grown to the smallest tap target.
Object Tappable(Object object, Vec2 size);
/// Keeps taps within `size` from what lies behind `object`, but not from what lies on it.
Object CatchTaps(Object object, Vec2 size);

}  // namespace game::kit
