/*
 * Starves the running game of disk space through a process-wide file size limit, and checks that
 * it warns once, pauses meanwhile, and stores the waiting values when space returns.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/core/time.h"
#include "platform/data_folder.h"
#include "platform/save/save_file.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using playtest::ShowsText;

/// Refuses every write that would make a file longer, as a disk with no room left does.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &room_);
    // A write past the limit raises this signal, which by default ends the process; ignored, it
    // leaves the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to zero. The hard one stays, so that the destructor may raise the
    // soft one again.
    const rlimit full{0, room_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &room_); }

 private:
  rlimit room_{};
};

TEST(FullDisk, IsToldOnceAndTheFirstCommitWithRoomStoresAllThatWaited) {
  support::Playthrough game;
  game.Do("pref TutorialDone 1\npref vandrupel 1\nmenu\nwait 0.5");
  {
    const FullDisk full;
    game.Do("pref Won 1\nwait 0.1");
    EXPECT_TRUE(ShowsText("your progress is not being kept"));
    EXPECT_EQ(engine::time::Scale(), 0);
    game.Do("pref Paid 2\ntouch 0 down 640 360\ntouch 0 up 640 360\nwait 0.1");
    EXPECT_FALSE(ShowsText("cannot save"));
    EXPECT_EQ(engine::time::Scale(), 1);
  }
  // The limit is lifted by now, so this commit must also carry the two values refused before.
  game.Do("pref Bought 3\nwait 0.1");
  EXPECT_FALSE(ShowsText("cannot save"));
  const auto saved = platform::SaveFile::Read(platform::DataFolder::Path() / "save.db").value();
  for (const auto& [key, value] : {std::pair{"Won", 1}, {"Paid", 2}, {"Bought", 3}}) {
    EXPECT_EQ(saved.at(key), platform::Preferences::Value(value)) << key;
  }
}

}  // namespace
}  // namespace game
