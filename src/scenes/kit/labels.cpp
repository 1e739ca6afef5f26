/*
 * Writes text, alone or with a printed sprite. Heading, Number and Typed go through Line and
 * differ only in font and usual size; Paragraph starts as a Typed line and then gets a box to wrap
 * in. Title stands a Heading above a rule, while Stamp, Ribbon and Badge hang their label on the
 * picture itself, where LabelOf finds it by searching for a Text.
 */
#include "scenes/kit/labels.h"

#include "mission/display/notes.h"
#include "scenes/kit/landmarks.h"
#include "scenes/kit/pictures.h"

namespace game::kit {
namespace {

Label Line(Object parent, const LabelOptions& options, engine::Font font, float usualSize) {
  auto label = Group(parent, "Label", options.at, options.z)->Add<engine::Text>(options.text);
  label->font = font;
  label->size = options.size > 0 ? options.size : usualSize;
  // Only the width limits a line; Paragraph replaces this with a box that has a height.
  label->box = {options.width, 0};
  label->align = options.align;
  label->color = options.color;
  if (options.outlined) label->outline = kSoot.WithAlpha(0.85f);
  return label;
}

/// From the middle of something `width` wide to where text aligned in it is anchored.
float AnchorOffset(Align align, float width) {
  // A width of 400 gives -200 for left and 200 for right.
  if (align == Align::Centre) return 0;
  return align == Align::Left ? -width / 2 : width / 2;
}

}  // namespace

Label Heading(Object parent, const LabelOptions& options) {
  return Line(parent, options, engine::Font::Heading, 44);
}

Label Number(Object parent, const LabelOptions& options) {
  return Line(parent, options, engine::Font::Heading, 30);
}

Label Typed(Object parent, const LabelOptions& options) {
  return Line(parent, options, engine::Font::TypedBold, 22);
}

Label Paragraph(Object parent, const ParagraphOptions& options) {
  const bool centred = options.align == Align::Centre;
  // Right-aligned text hangs from the top as left-aligned text does. A box of 400 by 120 puts
  // left-aligned text at (-200, 60) from its middle, the top left corner, which fits only together
  // with the Top anchor set below.
  const Vec2 offset = {AnchorOffset(options.align, options.box.x), centred ? 0 : options.box.y / 2};
  Label label = Typed(parent, {.at = options.at + offset,
                               .text = options.text,
                               .size = options.size,
                               .align = options.align,
                               .color = options.color,
                               .outlined = options.outlined});
  label->anchor = centred ? engine::Text::Anchor::Middle : engine::Text::Anchor::Top;
  label->box = options.box;
  label->wraps = true;
  return label;
}

Label Title(Object parent, const TitleOptions& options) {
  Stretched(parent, {.at = options.at,
                     .size = {options.width, 10},
                     .sprite = "kit/rule_double",
                     .color = options.color});
  // At 33 above the rule's middle, words of size 54 span 6 to 60, clear of the rule's upper edge
  // at 5.
  Label heading =
      Heading(parent, {.at = options.at + Vec2(AnchorOffset(options.align, options.width), 33),
                       .text = options.text,
                       .size = 54,
                       .width = options.width,
                       .align = options.align,
                       .color = options.color});
  // The mark is on the words alone; the rule is a separate child of the parent and does not count.
  MarkLandmark(heading->Owner());
  return heading;
}

Object Rule(Object parent, Vec2 at, float width, Color color) {
  return Stretched(parent, {.at = at, .size = {width, 6}, .sprite = "kit/rule", .color = color})
      ->Owner();
}

Object Stamp(Object parent, const StampOptions& options) {
  Object stamp = Stretched(parent, {.at = options.at,
                                    .size = options.size,
                                    .sprite = "kit/stamp",
                                    .color = options.color,
                                    .tilt = options.tilt})
                     ->Owner();
  Heading(stamp, {.text = options.text,
                  .size = options.size.y * 0.66f,
                  .width = options.size.x - 30,
                  .color = options.color})
      ->opacity = 0.88f;
  return stamp;
}

Object Ribbon(Object parent, Vec2 at, float width, std::string text) {
  Object ribbon =
      Stretched(parent, {.at = at, .size = {width, 64}, .sprite = "kit/ribbon"})->Owner();
  // Leaves 42 free at each end, so on a ribbon 300 wide the words have 216.
  Number(ribbon, {.at = {0, 6}, .text = std::move(text), .width = width - 84, .color = kCream});
  return ribbon;
}

Object Badge(Object parent, Vec2 at, std::string text) {
  Object badge = Picture(parent, {.at = at, .sprite = "kit/badge"})->Owner();
  // The disc does not grow with its text, so a longer count shrinks to 27 wide.
  Number(badge, {.text = std::move(text), .size = 25, .width = 27, .color = kCream});
  badge->Add<PulseNote>();
  return badge;
}

Label LabelOf(Object widget) { return widget->GetInChildren<engine::Text>(); }

}  // namespace game::kit
