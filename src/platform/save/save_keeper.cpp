#include "platform/save/save_keeper.h"

#include <utility>

#include <fmt/format.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path UnusedAsidePath(const fs::path& folder) {
  for (int number = 1;; ++number) {
    const fs::path path = folder / fmt::format("damaged-{}.db", number);
    if (!fs::exists(path) && !fs::exists(Database::LogOf(path))) return path;
  }
}

/// Unlike fmt::print this does not throw when standard error is on the full disk as well.
void Tell(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace

SaveKeeper::SaveKeeper(const fs::path& folder)
    : lock_(folder),
      savePath_(folder / "save.db"),
      goodCopyPath_(folder / "last-good.db"),
      asidePath_(UnusedAsidePath(folder)) {}

SavedValues SaveKeeper::Load() {
  std::optional<SavedValues> values = SaveFile::Read(savePath_);
  saveIsSound_ = values.has_value();
  if (saveIsSound_) {
    KeepGoodCopy(*values);
  } else {
    values = Recover();
  }
  // Opens the file now, so that the first save of the game is as quick as the rest.
  Store(*values, {});
  return *std::move(values);
}

bool SaveKeeper::Store(const SavedValues& values, const SavedKeys& changed) {
  try {
    if (!file_) OpenForWriting(values);
    file_->Commit(values, changed);
    return true;
  } catch (const std::runtime_error& error) {
    file_.reset();
    if (!std::exchange(hasComplained_, true)) {
      Tell(fmt::format("The game cannot save to {}: {}", savePath_.string(), error.what()));
    }
    return false;
  }
}

SavedValues SaveKeeper::Recover() {
  const std::optional<SavedValues> copy = SaveFile::Read(goodCopyPath_);
  const char* outcome = copy ? "the copy from the last good start is restored"
                             : "there is no good copy, so the game starts afresh";
  if (fs::exists(savePath_)) {
    Tell(fmt::format("The save is damaged and is set aside as {}; {}", asidePath_.string(),
                     outcome));
  } else if (copy) {
    Tell(fmt::format("The save is missing; {}", outcome));
  }
  return copy.value_or(SavedValues());
}

void SaveKeeper::KeepGoodCopy(const SavedValues& values) const {
  try {
    if (SaveFile::Read(goodCopyPath_) != values) SaveFile::Create(goodCopyPath_, values);
  } catch (const std::runtime_error&) {
    // The older copy is still whole, and Store speaks up about a disk that refuses writes.
  }
}

void SaveKeeper::OpenForWriting(const SavedValues& values) {
  if (!saveIsSound_) {
    SetAside();
    SaveFile::Create(savePath_, values);
    saveIsSound_ = true;
  }
  file_.emplace(savePath_);
}

void SaveKeeper::SetAside() const {
  if (fs::exists(savePath_)) fs::rename(savePath_, asidePath_);
  const fs::path log = Database::LogOf(savePath_);
  if (fs::exists(log)) fs::rename(log, Database::LogOf(asidePath_));
}

}  // namespace platform
