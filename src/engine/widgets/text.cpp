#include "engine/widgets/text.h"

#include "engine/render/canvas.h"
#include "engine/widgets/text_layout.h"

namespace engine {

Rect Text::Bounds() const { return Layout().bounds; }

float Text::FittedSize() const { return Layout().fittedSize; }

void Text::Paint(Canvas& canvas) const {
  if (text.empty()) return;
  const Color fill = ShownColor();
  // The outline lies under the letters too, so it has to fade faster if they are not to go grey.
  canvas.AddText(Layout(), Owner()->WorldPose(), fill,
                 outline.WithAlpha(outline.a * fill.a * fill.a));
}

const TextLayout& Text::Layout() const {
  const TextLayout::Style style{font, size, align, anchor, box, wraps, lineSpacing};
  if (!layout_ || layout_->style != style || layout_->text != text)
    layout_ = std::make_shared<TextLayout>(text, style);
  return *layout_;
}

}  // namespace engine
