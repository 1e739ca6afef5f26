#include "scenes/loader/notice.h"

#include <gmock/gmock.h>

#include "engine/core/failure.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "engine/widgets/typeface.h"
#include "platform/files.h"
#include "tests/support/frames.h"

namespace game::scenes {
namespace {

using engine::Font;

/// The fonts that are damaged.
class Notice : public testing::TestWithParam<std::vector<Font>> {};

// The notice may be telling the player that a font is damaged, so it cannot count on any one, nor
// on the two files of the typed font.
TEST_P(Notice, CanBeReadWhicheverFontIsDamaged) {
  const platform::TemporaryFolder folder;
  platform::WriteFile(folder.Path() / "font.otf", "not a font");
  for (const Font font : GetParam()) engine::Typeface::SetFile(font, folder.Path() / "font.otf");

  ShowNotice("The game cannot start: the font is missing or damaged.");
  support::RunFrames(2);
  const auto told = engine::Find<engine::Text>();
  ASSERT_TRUE(told);
  EXPECT_THAT(GetParam(), testing::Not(testing::Contains(told->font)));
  EXPECT_GT(told->Bounds().Size().x, 0);
  EXPECT_EQ(engine::FailureCount(), 0) << engine::LastFailure();
}

INSTANTIATE_TEST_SUITE_P(Fonts, Notice,
                         testing::Values(std::vector{Font::Heading}, std::vector{Font::Typed},
                                         std::vector{Font::TypedBold},
                                         std::vector{Font::Typed, Font::TypedBold}));

}  // namespace
}  // namespace game::scenes
