/*
 * Types into a TextField one entry per frame, checking the value after each and the label at the
 * end.
 */
#include "engine/widgets/text_field.h"

#include "engine/input/input.h"
#include "engine/widgets/text.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

TEST(TextField, EditsByWholeCharactersWithinItsLength) {
  const auto object = GameObject::Create("Field");
  const auto field = object->Add<TextField>();
  field->label = object->Add<Text>();
  field->maxLength = 6;
  field->longestWord = 3;

  // Each row goes on from the last: a leading space or line break is dropped, a later break
  // becomes a space, a backspace removes é whole, and the run of ü is cut at 6 characters in all.
  // Only the label breaks a word longer than 3.
  const std::vector<std::pair<std::string, std::string>> typedAndValue = {
      {"\b \n", ""}, {"a\né", "a é"}, {"\b", "a "}, {"üüüüüü", "a üüüü"}, {"\bz", "a üüüz"}};
  for (const auto& [typed, value] : typedAndValue) {
    input::Type(typed);
    support::RunFrames();
    EXPECT_EQ(field->Value(), value);
  }
  EXPECT_THAT(field->label->text, testing::StartsWith("a üüü\nz"));
}

}  // namespace
}  // namespace engine
