#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/contents.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "tests/support/commands.h"

namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

/// Three of the game's shelves, the last made from the other two, built by the game's own rules
/// and bake programs in a project of their own, so that its assets can be spoiled at will.
class Baking : public testing::Test {
 protected:
  Baking() {
    // The build's resources are the project's own, by a link.
    const fs::path source = fs::canonical(platform::ProgramFolder() / "resources").parent_path();
    std::string project = fmt::format(
        "cmake_minimum_required(VERSION 3.25)\nproject(Baking NONE)\n"
        "include({}/cmake/baking.cmake)\nadd_custom_target(baked ALL)\n",
        source.string());
    fs::create_directories(build_);
    for (const auto& [shelf, after] : kShelves) {
      // A bake program finds the shelves that it is made from beside itself.
      const std::string program = "bake_" + shelf;
      fs::copy_file(platform::ProgramFolder() / program, build_ / program);
      project += fmt::format(
          "add_executable({0} IMPORTED)\n"
          "set_target_properties({0} PROPERTIES IMPORTED_LOCATION {1})\n"
          "corbask_bake({2} {3})\n",
          program, (build_ / program).string(), shelf, after);
    }
    platform::WriteFile(folder_.Path() / "CMakeLists.txt", project);
    const auto configured = support::RunCommand(
        fmt::format("cmake -G Ninja -S '{}' -B '{}'", folder_.Path().string(), build_.string()));
    EXPECT_EQ(configured.status, 0) << configured.said;
  }

  support::Outcome Build() const {
    return support::RunCommand(fmt::format("cmake --build '{}'", build_.string()));
  }

  /// Every shelf whole, as the start of the game checks it, and with every recipe's files.
  void ExpectWhole() const {
    for (const auto& [shelf, after] : kShelves) {
      EXPECT_EQ(engine::FindDamage(assets_ / shelf), std::nullopt);
      const auto mended = support::RunCommand(fmt::format(
          "'{}' --mend '{}'", (build_ / ("bake_" + shelf)).string(), (assets_ / shelf).string()));
      EXPECT_EQ(mended.said, "") << shelf;
    }
    EXPECT_THAT(engine::ListedFiles(assets_ / "pictures"),
                testing::Contains("portrait_mercenary_5.atlas"));
  }

  const std::vector<std::pair<std::string, std::string>> kShelves = {
      {"arsenal", ""}, {"cast", ""}, {"pictures", "AFTER arsenal cast"}};
  const platform::TemporaryFolder folder_;
  const fs::path build_ = folder_.Path() / "build";
  const fs::path assets_ = build_ / "assets";
};

TEST_F(Baking, OneBuildMendsAssetsThatWereDeleted) {
  ASSERT_EQ(Build().status, 0);
  ExpectWhole();
  fs::remove_all(assets_);
  const auto rebuilt = Build();
  EXPECT_EQ(rebuilt.status, 0) << rebuilt.said;
  ExpectWhole();
}

TEST_F(Baking, OneBuildMendsAnEmptiedListAndTheFileThatItNoLongerNamed) {
  ASSERT_EQ(Build().status, 0);
  const fs::path model = assets_ / "arsenal/bare_gun_1.model";
  const std::string whole = platform::ReadFile(model).value();
  platform::WriteFile(assets_ / "arsenal/contents.txt", "");
  platform::WriteFile(model, whole.substr(0, whole.size() / 2));
  const auto rebuilt = Build();
  EXPECT_EQ(rebuilt.status, 0) << rebuilt.said;
  EXPECT_EQ(platform::ReadFile(model), whole);
  ExpectWhole();
}

TEST_F(Baking, ABakeThatFailsFailsEveryBuildUntilItSucceeds) {
  ASSERT_EQ(Build().status, 0);
  // The pictures are to be baked again, and cannot be while the cast that they show cannot.
  fs::remove_all(assets_ / "cast");
  platform::WriteFile(assets_ / "cast", "in the way");
  fs::remove(assets_ / "pictures/contents.txt");
  for (int build = 0; build < 2; ++build) {
    const auto failed = Build();
    EXPECT_NE(failed.status, 0);
    EXPECT_THAT(failed.said, HasSubstr("FAILED"));
    EXPECT_TRUE(engine::FindDamage(assets_ / "pictures"));
  }
  fs::remove(assets_ / "cast");
  const auto rebuilt = Build();
  EXPECT_EQ(rebuilt.status, 0) << rebuilt.said;
  ExpectWhole();
}

}  // namespace
