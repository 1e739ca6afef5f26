/*
 * Measures laid-out text in a font of fixed pitch, so that widths come down to counting
 * characters. Typed builds a text of size 10 with line spacing 1; a test then sets its fields
 * directly and reads FittedSize and Bounds, which must follow the fields as they stand at the
 * call.
 */
#include "engine/widgets/text.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

/// Every typed character is this wide at size 10.
constexpr float kPitch = 6;

Ref<Text> Typed(std::string words) {
  const Ref<Text> text = GameObject::Create("Text")->Add<Text>(std::move(words));
  text->font = Font::Typed;
  text->size = 10;
  text->lineSpacing = 1;
  return text;
}

TEST(TextLayout, BreaksLinesAndShrinksToItsBox) {
  struct Case {
    std::string text;
    Vec2 box;
    bool wraps;
    float columns, lines, size;
  };
  // A box side of 0 sets no limit. Unwrapped, 13 columns are 78 wide at size 10, so a box of 39
  // halves the size. A long word is shrunk, not split: "breakwater" needs size 5 to fit 30. In the
  // last case a width of 15 holds 5 columns at size 5, and two lines fill the height of 10.
  const std::vector<Case> cases = {
      {"", {0, 0}, false, 0, 1, 10},
      {"one two\r\n\nthree  ", {0, 0}, false, 7, 3, 10},
      {"na\u00efve \u2013", {0, 0}, false, 7, 1, 10},
      {"a\xff\xc3z\xe2\x80", {0, 0}, false, 5, 1, 10},
      {"one two   three", {45, 0}, true, 7, 2, 10},
      {"one two three", {39, 0}, false, 13, 1, 5},
      {"a breakwater", {30, 0}, true, 10, 2, 5},
      {"aa bb cc dd", {15, 10}, true, 5, 2, 5},
  };
  for (const auto& [words, box, wraps, columns, lines, size] : cases) {
    SCOPED_TRACE(words);
    const Ref<Text> text = Typed(words);
    text->box = box;
    text->wraps = wraps;
    EXPECT_NEAR(text->FittedSize(), size, 0.05);
    EXPECT_NEAR(text->Bounds().Size().x, columns * kPitch * size / 10, 0.3);
    EXPECT_NEAR(text->Bounds().Size().y, lines * size, 0.1);
  }
}

TEST(TextLayout, FollowsItsFieldsWhenTheyChange) {
  const Ref<Text> text = Typed("abcd");
  EXPECT_EQ(text->Bounds().Centre(), Vec2(0));

  text->align = Text::Align::Left;
  text->anchor = Text::Anchor::Top;
  // y points up and Top hangs the text below the origin, so its one line of 10 reaches down to
  // -10.
  EXPECT_EQ(text->Bounds().min, Vec2(0, -10));

  text->align = Text::Align::Right;
  text->anchor = Text::Anchor::Bottom;
  EXPECT_EQ(text->Bounds().max, Vec2(0, 10));

  text->text = "ab";
  EXPECT_NEAR(text->Bounds().min.x, -2 * kPitch, 0.1);
}

}  // namespace
}  // namespace engine
