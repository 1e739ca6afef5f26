#pragma once

#include <string>

#include "engine/widgets/text.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/space.h"

namespace game::kit {

using Label = Ref<engine::Text>;
using Align = engine::Text::Align;

struct LabelOptions {
  /// The label's left end, middle or right end, as `align` says.
  Vec2 at{0};
  std::string text;
  /// Of the font; zero for the usual size of that kind of label.
  float size = 0;
  /// Longer text shrinks to this width; zero for no limit.
  float width = 0;
  Align align = Align::Centre;
  Color color = kInk;
  /// Adds a dark edge, for pale text over pictures and the battlefield.
  bool outlined = false;
  float z = 0;
};

// Each label is on an object of its own, which is its `Owner()`.

/// Tall capitals, 44 unless told.
Label Heading(Object parent, const LabelOptions& options);
/// The same face for figures and captions, 30 unless told.
Label Number(Object parent, const LabelOptions& options);
/// One typewritten line, 22 unless told.
Label Typed(Object parent, const LabelOptions& options);

struct ParagraphOptions {
  /// The middle of its box.
  Vec2 at{0};
  Vec2 box{400, 120};
  std::string text;
  float size = 22;
  /// Centred text sits in the middle of the box; other text hangs from its top.
  Align align = Align::Left;
  Color color = kInk;
  bool outlined = false;
};
/// Typewritten text that wraps, and then shrinks, to stay inside its box.
Label Paragraph(Object parent, const ParagraphOptions& options);

struct TitleOptions {
  /// The middle of the rule; the words stand on it.
  Vec2 at{0};
  float width = 600;
  std::string text;
  Align align = Align::Left;
  Color color = kInk;
};
/// A page's heading over a double rule. It is 60 high.
Label Title(Object parent, const TitleOptions& options);

/// A thin inked line.
Object Rule(Object parent, Vec2 at, float width, Color color = kFadedInk);

struct StampOptions {
  Vec2 at{0};
  Vec2 size{180, 58};
  std::string text;
  Color color = kRed;
  float tilt = 9;
};
/// A rubber stamp's print.
Object Stamp(Object parent, const StampOptions& options);

/// Words on a red cloth ribbon with forked ends.
Object Ribbon(Object parent, Vec2 at, float width, std::string text);

/// A small red disc for a count, or for a mark that something is waiting.
Object Badge(Object parent, Vec2 at, std::string text = "!");

/// The wording of a button, tab, stamp, ribbon or badge.
Label LabelOf(Object widget);

}  // namespace game::kit
