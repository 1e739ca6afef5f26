/*
 * Checks that a shelf's list of contents can be relied on after a bake, whether it succeeded,
 * failed or covered only some recipes. The tests bake into a temporary folder and question it in
 * two ways: FindDamage holds the folder against its own list, and FindUnlisted holds that list
 * against the shelf's recipes.
 */
#include "art/workshop/shelf.h"

#include <gmock/gmock.h>

#include "engine/assets/contents.h"
#include "platform/files.h"

namespace art {
namespace {

using testing::HasSubstr;

/// Two recipes, the second of which needs what the first left in `source` when it was baked.
Shelf Stocked(const std::filesystem::path& source) {
  Shelf shelf;
  shelf.Add("plain", [](const std::filesystem::path& path) {
    platform::WriteFile(path.string() + ".model", "plain");
  });
  // The source is read at each bake and not when the recipe is added, so deleting it between two
  // bakes makes only the second one fail.
  shelf.Add("copy", [source](const std::filesystem::path& path) {
    const auto bytes = platform::ReadFile(source);
    if (!bytes) throw std::runtime_error("the source is missing");
    platform::WriteFile(path.string() + ".model", *bytes);
  });
  return shelf;
}

TEST(Shelf, ABakeThatFailsLeavesNoListThatALaterCheckWouldTrust) {
  const platform::TemporaryFolder folder;
  const std::filesystem::path source = folder.Path() / "source";
  const Shelf shelf = Stocked(source);
  platform::WriteFile(source, "copied");
  ASSERT_TRUE(shelf.Bake(folder.Path() / "shelf", ""));
  EXPECT_EQ(engine::FindDamage(folder.Path() / "shelf"), std::nullopt);

  // The folder still holds the good list of the first bake. The failed one has to take it away, or
  // the check below would find nothing wrong.
  std::filesystem::remove(source);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(shelf.Bake(folder.Path() / "shelf", ""));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("copy: the source is missing"));
  EXPECT_THAT(engine::FindDamage(folder.Path() / "shelf").value_or(""),
              HasSubstr("contents.txt is missing"));
}

TEST(Shelf, AListThatLacksARecipesFilesIsFound) {
  const platform::TemporaryFolder folder;
  const Shelf shelf = Stocked(folder.Path() / "source");
  platform::WriteFile(folder.Path() / "source", "copied");
  ASSERT_TRUE(shelf.Bake(folder.Path() / "part", "plain"));
  ASSERT_TRUE(shelf.Bake(folder.Path() / "whole", ""));

  // The list of the partial bake matches its files, so only the comparison with the recipes shows
  // that copy was left out.
  EXPECT_EQ(engine::FindDamage(folder.Path() / "part"), std::nullopt);
  EXPECT_THAT(shelf.FindUnlisted(folder.Path() / "part").value_or(""), HasSubstr("of copy"));
  EXPECT_EQ(shelf.FindUnlisted(folder.Path() / "whole"), std::nullopt);
  // With no list at all, even the first recipe counts as unlisted.
  std::filesystem::remove(folder.Path() / "whole/contents.txt");
  EXPECT_THAT(shelf.FindUnlisted(folder.Path() / "whole").value_or(""), HasSubstr("of plain"));
}

}  // namespace
}  // namespace art
