/*
 * Checks that saved values survive restarts, kills, damage, full disks and read-only folders, and
 * that the player is told when they cannot. Each test opens Preferences on a folder of its own,
 * changes values in memory, and compares them with what SaveFile reads from the disk or with what
 * the next start finds. An opening also leaves a second file, last-good.db, from which a damaged
 * save is restored. Messages are checked through standard error and through the texts that
 * Preferences hands out. Preferences is global state, so it is closed after every test.
 */
#include "platform/preferences.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/save/folder_lock.h"
#include "platform/save/save_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// What a bad cell of a table throws, in the middle of a purchase.
struct TableDataError : std::runtime_error {
  TableDataError() : std::runtime_error("bad cell") {}
};

/// What `action` writes to standard error. It goes through a pipe, which needs no disk.
std::string Said(const std::function<void()>& action) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  const int original = dup(STDERR_FILENO);
  dup2(ends[1], STDERR_FILENO);
  action();
  // Both copies of the write end have to go before the read: this call replaces one and the close
  // below ends the other. With a copy left open, the read would wait for ever after an action that
  // wrote nothing.
  dup2(original, STDERR_FILENO);
  close(original);
  close(ends[1]);
  // One read takes at most 4096 bytes, which is plenty for the few lines expected here. The action
  // must also not write more than the pipe holds, because nobody reads until it has returned.
  std::string text(4096, '\0');
  text.resize(read(ends[0], text.data(), text.size()));
  close(ends[0]);
  return text;
}

class SavedProgress : public testing::Test {
 protected:
  void TearDown() override { Preferences::Close(); }

  void Start() { Preferences::Open(folder); }

  void PlayUpTo(int level) {
    Start();
    Preferences::SetInt("Level", level);
    Preferences::Close();
  }

  /// Runs a game in a process of its own, which is killed while it is saving over and over.
  /// Returns the last level that it reported as saved.
  int PlayUntilKilled(std::chrono::microseconds playTime) {
    int reports[2];
    EXPECT_EQ(pipe(reports), 0);
    // The child never returns from SaveForEver, so the rest of this method runs in the parent
    // alone.
    const pid_t game = fork();
    if (game == 0) SaveForEver(reports[1]);
    // The parent gives up its write end, so that the reads below meet the end of the pipe once the
    // child is dead.
    close(reports[1]);
    int level = 0;
    // Waits for the first report, so even a play time of zero leaves at least one finished save
    // behind.
    EXPECT_GT(read(reports[0], &level, sizeof level), 0);
    std::this_thread::sleep_for(playTime);
    kill(game, SIGKILL);
    // After this the child can report nothing more, and the loop that follows drains the pipe down
    // to the last level reported.
    waitpid(game, nullptr, 0);
    while (read(reports[0], &level, sizeof level) > 0) continue;
    close(reports[0]);
    return level;
  }

  // Runs in the forked child. An exception must not unwind into the child's copy of the test, and
  // noexcept turns one into the end of the process instead.
  [[noreturn]] void SaveForEver(int reports) noexcept {
    Start();
    for (int level = Preferences::GetInt("Level") + 1;; ++level) {
      Preferences::SetInt("Level", level);
      Preferences::SetInt("Twin", level);
      // The level is reported after the save has returned, so a kill between the two leaves the
      // disk ahead of the report and never behind it.
      Preferences::Save();
      if (write(reports, &level, sizeof level) < 0) _exit(1);
    }
  }

  TemporaryFolder home;
  // A question mark, a hash and a percent escape all have a meaning in a URI, where %41 would be
  // read as the letter A. The folder must be found under its literal name.
  const fs::path folder = home.Path() / "odd ?name#%41";
  const fs::path save = folder / "save.db";
};

TEST_F(SavedProgress, KeepsValuesAndDeletionsAcrossARestart) {
  // The length is given because the text contains a zero byte, at which a plain C string would
  // end. The last byte, 0xff, is not valid UTF-8.
  const std::string awkward("'); DROP TABLE preferences;\0\xff", 29);
  EXPECT_EQ(Said([&] { Start(); }), "");
  Preferences::SetInt("Wiped", 1);
  Preferences::Save();
  Preferences::DeleteAll();
  // The smallest int, written as a difference because 2147483648 does not fit an int.
  Preferences::SetInt("Int", -2147483647 - 1);
  Preferences::SetFloat("Float", 0.1f);
  Preferences::SetString(awkward, awkward);
  Preferences::SetString("", "");
  Preferences::SetInt("Deleted", 1);
  Preferences::Save();
  Preferences::DeleteKey("Deleted");

  // Opens again without closing first. The deletion just above was not followed by a save, and it
  // has to be kept all the same.
  EXPECT_EQ(Said([&] { Start(); }), "");
  EXPECT_EQ(Preferences::GetInt("Int"), -2147483647 - 1);
  EXPECT_EQ(Preferences::GetFloat("Float"), 0.1f);
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  EXPECT_EQ(Preferences::GetString("", "unset"), "");
  // A value of another type counts as missing, so the fallback comes back and not a converted 0.1.
  EXPECT_EQ(Preferences::GetInt("Float", 7), 7);
  EXPECT_FALSE(Preferences::HasKey("Wiped"));
  EXPECT_FALSE(Preferences::HasKey("Deleted"));
}

TEST_F(SavedProgress, HoldsEverySaveWholeAfterASigkill) {
  for (int round = 0; round < 8; ++round) {
    // The time before the kill grows with the square of the round, from 0 through 700 and 2800 up
    // to 34300 microseconds, so that it falls at different moments of a save.
    const int saved = PlayUntilKilled(std::chrono::microseconds(round * round * 700));
    EXPECT_EQ(Said([&] { Start(); }), "");
    EXPECT_GE(Preferences::GetInt("Level"), saved);
    // Both keys are set before each save, so different values would mean that half a save had been
    // stored.
    EXPECT_EQ(Preferences::GetInt("Twin"), Preferences::GetInt("Level"));
    Preferences::Close();
  }
}

TEST_F(SavedProgress, CommitsATransactionsWritesOnlyWhenTheOutermostEnds) {
  Start();
  // Reads the file itself, since Preferences would answer from values that are not stored yet. A
  // save that cannot be read counts as holding nothing.
  const auto stored = [&](const char* key) {
    return SaveFile::Read(save).value_or(SavedValues{}).contains(key);
  };
  {
    const Preferences::Transaction purchase;
    Preferences::SetInt("Price", 1);
    Preferences::Save();
    {
      const Preferences::Transaction goods;
      Preferences::SetInt("Goods", 1);
      Preferences::Save();
    }
    // Neither the explicit saves nor the end of the inner transaction has written anything. The
    // outer one commits both keys when its block ends.
    EXPECT_FALSE(stored("Price") || stored("Goods"));
  }
  EXPECT_TRUE(stored("Price") && stored("Goods"));
}

TEST_F(SavedProgress, StoresAndKeepsNothingOfATransactionThatAnErrorEnds) {
  Start();
  Preferences::SetInt("Price", 5);
  Preferences::SetInt("Goods", 1);
  Preferences::Save();
  const auto failedPurchase = [] {
    const Preferences::Transaction purchase;
    Preferences::SetInt("Goods", 2);
    Preferences::SetInt("Bonus", 1);
    try {
      // Undone alone when the error leaves its block: Price goes back from 0 to 5, and the deleted
      // Goods comes back as 2, the value from the outer transaction, not as the stored 1.
      const Preferences::Transaction half;
      Preferences::SetInt("Price", 0);
      Preferences::DeleteKey("Goods");
      throw TableDataError();
    } catch (const TableDataError&) {
      // What the enclosing transaction changed stays changed.
    }
    EXPECT_EQ(Preferences::GetInt("Price"), 5);
    EXPECT_EQ(Preferences::GetInt("Goods"), 2);
    // The error that follows must bring back even what was wiped as a whole.
    Preferences::DeleteAll();
    throw TableDataError();
  };
  EXPECT_THROW(failedPurchase(), TableDataError);
  const SavedValues before{{"Goods", 1}, {"Price", 5}};
  EXPECT_EQ(SaveFile::Read(save), before);
  EXPECT_EQ(Preferences::GetInt("Goods"), 1);
  EXPECT_FALSE(Preferences::HasKey("Bonus"));
  // An unrelated save afterwards must not carry anything of the failed purchase to the disk, which
  // the restart below shows.
  Preferences::SetInt("Other", 1);
  Preferences::Save();
  Start();
  EXPECT_EQ(Preferences::GetInt("Price"), 5);
  EXPECT_EQ(Preferences::GetInt("Goods"), 1);
  EXPECT_FALSE(Preferences::HasKey("Bonus"));
}

TEST_F(SavedProgress, RefusesASecondGameAndAnUnusableFolder) {
  Start();
  // The lock holds within one process too, so a second FolderLock here can stand for a second
  // game.
  EXPECT_THROW(FolderLock{folder}, std::runtime_error);
  Preferences::Close();

  const FolderLock otherGame(folder);
  EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("Another")));
  EXPECT_THROW(Preferences::Open(save), std::runtime_error);
}

TEST_F(SavedProgress, SetsADamagedSaveAsideAndRestoresTheLastGoodStart) {
  // From an empty file to a single changed byte. The last one puts a 9 right behind the six
  // characters "Leveli", which leaves a file of the right length and form with a false level.
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes.clear(); },
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { bytes.resize(bytes.size() - 3); },
      [](std::string& bytes) { bytes.assign(bytes.size(), 'x'); },
      [](std::string& bytes) { bytes[18] = 'x'; },
      [](std::string& bytes) { bytes[bytes.find("Leveli") + 6] = '9'; },
  };
  PlayUpTo(1);
  // This start keeps a copy of the save as it finds it, with level 1, before level 2 is stored.
  // That is why each restoration below gives 1.
  PlayUpTo(2);
  int number = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(++number);
    std::string bytes = *ReadFile(save);
    damage(bytes);
    WriteFile(save, bytes);

    EXPECT_THAT(Said([&] { Start(); }), HasSubstr("restored"));
    EXPECT_EQ(Preferences::GetInt("Level"), 1);
    // The damaged bytes are kept unchanged under the next free number, so six rounds leave
    // damaged-1.db to damaged-6.db.
    EXPECT_EQ(ReadFile(folder / fmt::format("damaged-{}.db", number)), bytes);
    Preferences::Close();
  }
  EXPECT_EQ(Said([&] { Start(); }), "");
  EXPECT_EQ(Preferences::GetInt("Level"), 1);
}

TEST_F(SavedProgress, TakesASaveThatIsNoFileForADamagedOneAndSaysWhenTheCopyIsDamagedToo) {
  PlayUpTo(1);
  PlayUpTo(2);
  fs::remove(save);
  // Opening a pipe for reading normally waits for a writer, so a start that simply opened the save
  // would hang here.
  ASSERT_EQ(mkfifo(save.c_str(), 0644), 0);
  std::string said = Said([&] { Start(); });
  EXPECT_THAT(said, HasSubstr("damaged-1.db; the copy from the last good start is restored"));
  // The same text without the line break that ends it on standard error.
  EXPECT_EQ(Preferences::ToldAtOpening(), said.substr(0, said.size() - 1));
  EXPECT_EQ(Preferences::GetInt("Level"), 1);
  EXPECT_EQ(fs::status(folder / "damaged-1.db").type(), fs::file_type::fifo);
  Preferences::Close();

  // Now neither file is of use: the save is gone and the copy is no save.
  fs::remove(save);
  WriteFile(folder / "last-good.db", "not a save");
  said = Said([&] { Start(); });
  EXPECT_THAT(said, HasSubstr("The save is missing; the copy from the last good start is damaged"));
  EXPECT_THAT(Preferences::ToldAtOpening(), HasSubstr("starts afresh"));
  EXPECT_FALSE(Preferences::HasKey("Level"));
  Preferences::Close();
  EXPECT_EQ(Said([&] { Start(); }), "");
  EXPECT_EQ(Preferences::ToldAtOpening(), "");
}

TEST_F(SavedProgress, LosesNoMoreThanTheLastRunWithADamagedLog) {
  const int levelAtLastStart = PlayUntilKilled(std::chrono::milliseconds(1));
  // The second run starts from at least the level that the first one reported, and is killed after
  // its first report. Its log is the one that is damaged, so what it found at its start must
  // remain.
  PlayUntilKilled({});
  WriteFile(Database::LogOf(save), "overwritten");
  Start();
  EXPECT_GE(Preferences::GetInt("Level"), levelAtLastStart);
}

TEST_F(SavedProgress, GoesOnWithAFullDiskAndCatchesUpWhenThereIsRoom) {
  PlayUpTo(1);
  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  // A file size limit of zero makes each write to a file fail, as a full disk does. The hard limit
  // stays as it was, so that the soft one can be raised again afterwards.
  const rlimit full{0, room.rlim_max};
  // Without this the signal for going over the limit would end the process, and the write would
  // never return its error.
  std::signal(SIGXFSZ, SIG_IGN);

  const std::string said = Said([&] {
    setrlimit(RLIMIT_FSIZE, &full);
    Start();
    EXPECT_THAT(Preferences::ToldAtOpening(), HasSubstr("progress is not being kept"));
    for (int level : {2, 3}) {
      Preferences::SetInt("Level", level);
      Preferences::Save();
    }
    setrlimit(RLIMIT_FSIZE, &room);
  });
  EXPECT_THAT(said, HasSubstr("cannot save"));
  // The opening and two saves fail, but the player is told in one line.
  EXPECT_EQ(std::ranges::count(said, '\n'), 1);
  EXPECT_EQ(SaveFile::Read(save), (SavedValues{{"Level", 1}}));

  // Levels 2 and 3 were held in memory all the while, and opening again with room stores them
  // first.
  Start();
  EXPECT_EQ(Preferences::GetInt("Level"), 3);
}

TEST_F(SavedProgress, SaysOnceWhenTheDiskFillsUpAndStoresEverythingAtTheFirstCommitWithRoom) {
  PlayUpTo(1);
  Start();
  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  const rlimit full{0, room.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  std::string news;
  const std::string said = Said([&] {
    setrlimit(RLIMIT_FSIZE, &full);
    for (const char* key : {"Level", "Gold"}) {
      Preferences::SetInt(key, 2);
      Preferences::Save();
      // Gathers the news after each failed save. The comparison with standard error below shows
      // that the second failure adds nothing.
      news += Preferences::TakeNews();
    }
    setrlimit(RLIMIT_FSIZE, &room);
  });
  EXPECT_THAT(news, HasSubstr("cannot save to " + save.string() + ": "));
  EXPECT_THAT(news, HasSubstr("progress is not being kept"));
  EXPECT_EQ(said, news + "\n");
  EXPECT_EQ(SaveFile::Read(save), (SavedValues{{"Level", 1}}));

  Preferences::SetInt("Silver", 2);
  Preferences::Save();
  // Gold and Level come from the saves that failed, and go to the disk together with the new key.
  EXPECT_EQ(SaveFile::Read(save), (SavedValues{{"Gold", 2}, {"Level", 2}, {"Silver", 2}}));
  EXPECT_EQ(Preferences::TakeNews(), "");
}

TEST_F(SavedProgress, SaysThatNoCopyIsKeptWhereAFolderHasTheCopysName) {
  PlayUpTo(1);
  fs::create_directory(folder / "last-good.db");
  EXPECT_THAT(Said([&] { Start(); }), HasSubstr("last-good.db is a folder, so no copy"));
  EXPECT_THAT(Preferences::ToldAtOpening(), HasSubstr("no copy of this start is kept"));
  Preferences::SetInt("Level", 2);
  Preferences::Close();
  // The missing copy costs no progress: the save itself is written as usual.
  EXPECT_EQ(SaveFile::Read(save), (SavedValues{{"Level", 2}}));
}

TEST_F(SavedProgress, IsReadFromAReadOnlyFolderEvenAfterASigkill) {
  const auto playReadOnly = [&](int level) {
    constexpr uid_t kNobody = 65534;
    const uid_t user = geteuid();
    // The user that the test may switch to must be able to pass through the parent folder.
    fs::permissions(home.Path(), fs::perms(0755));
    for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, fs::perms(0444));
    fs::permissions(folder, fs::perms(0555));
    // Nothing is read-only to root.
    ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);
    const std::string said = Said([&] {
      Start();
      EXPECT_THAT(Preferences::ToldAtOpening(), HasSubstr("progress is not being kept"));
      EXPECT_GE(Preferences::GetInt("Level"), level);
      Preferences::SetInt("Level", -1);
      Preferences::Close();
    });
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(folder, fs::perms(0755));
    for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, fs::perms(0644));
    EXPECT_THAT(said, HasSubstr("cannot save"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1);
  };
  PlayUpTo(1);
  playReadOnly(1);
  // The argument is worked out first, while the folder is writable again. The killed game has not
  // closed its save, so the read-only start has to cope with what it left.
  playReadOnly(PlayUntilKilled({}));
}

}  // namespace
}  // namespace platform
