#pragma once

#include <vector>

#include "scenes/kit/space.h"

namespace engine {
class Text;
}

namespace game::kit {

/// What is in a band of depth may come this much nearer than the band's own z.
inline constexpr float kDepthBand = 16;

/// What a player looks for first on a screen: its title, its tabs, the logo. Hints and pointers
/// keep clear of it.
class Landmark : public engine::Component {};

/// Gives `object` a Landmark, and returns it.
Object MarkLandmark(Object object);

/// Words that a picture has drawn in, of `size` about the object, which hints keep clear of as
/// they do of texts.
class Lettering : public engine::Component {
 public:
  Vec2 size{0};
};

/// Where `lettering` lies on the interface's plane.
engine::Rect AreaOf(const Lettering& lettering);

/// Where the shown pictures and texts of `object` and of its shown children lie on the interface's
/// plane; empty when nothing is shown.
engine::Rect Extent(const engine::GameObject& object);

/// Where a text lies, or may come to lie: a paragraph may yet be written out, letter by letter,
/// into the whole of its box.
engine::Rect Written(const engine::Text& text);

/// The landmarks that are shown no deeper than `depth` (the world z of what a player is looking
/// at), with their extents. Deeper ones are under a page or a popup.
std::vector<engine::Rect> LandmarksDownTo(float depth);

}  // namespace game::kit
