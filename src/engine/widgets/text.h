#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer.h"

namespace engine {

struct TextLayout;

enum class Font { Heading, Typed, TypedBold };

/// Text in its object's x-y plane, ordered among sprites by depth. A line feed breaks a line.
class Text : public Renderer {
 public:
  enum class Align { Left, Centre, Right };
  enum class Anchor { Top, Middle, Bottom };

  /// UTF-8.
  std::string text;
  Font font = Font::Heading;
  /// The font's size, in units.
  float size = 32;
  /// Which side of the text the object is at.
  Align align = Align::Centre;
  Anchor anchor = Anchor::Middle;
  /// The room it has; zero for no limit. Too long a text wraps if it may, and then shrinks.
  Vec2 box{0};
  bool wraps = false;
  float lineSpacing = 1.15f;
  /// A dark edge that keeps it readable over the battlefield; its alpha 0 for none.
  Color outline{0, 0, 0, 0};

  Text() = default;
  explicit Text(std::string text) : text(std::move(text)) {}

  /// What the text covers, in its object's space.
  Rect Bounds() const;
  /// `size`, or less if it had to shrink.
  float FittedSize() const;

  void Paint(Canvas& canvas) const override;

 private:
  /// Laid out again only when a field that matters has changed.
  const TextLayout& Layout() const;

  mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace engine
