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

}  // namespace

void SaveKeeper::Tell(const std::string& line) {
  // Unlike fmt::print this does not throw when standard error is on the full disk as well.
  std::fprintf(stderr, "%s\n", line.c_str());
  // A screen has no room for a folder as long as the system allows.
  constexpr size_t kLongest = 90, kEnds = 40;
  std::string told = line;
  const std::string folder = savePath_.parent_path().string();
  for (size_t at; folder.size() > kLongest && (at = told.find(folder)) != told.npos;) {
    told.replace(at, folder.size(),
                 folder.substr(0, kEnds) + "..." + folder.substr(folder.size() - kEnds));
  }
  (isLoading_ ? toldAtStart_ : news_).push_back(told);
}

void SaveKeeper::Complain(const fs::path& path, const std::runtime_error& error) {
  if (std::exchange(hasComplained_, true)) return;
  const auto* fileError = dynamic_cast<const fs::filesystem_error*>(&error);
  // At the start the player is told that the game plays on without keeping progress.
  const char* outcome = isLoading_
                            ? ""
                            : " Until it can, your progress is not being kept. Once there "
                              "is room again, the game saves all of it with the next change.";
  Tell(fmt::format("The game cannot save to {}: {}.{}", path.string(),
                   fileError ? fileError->code().message() : error.what(), outcome));
}

SaveKeeper::SaveKeeper(const fs::path& folder)
    : lock_(folder),
      savePath_(folder / "save.db"),
      goodCopyPath_(folder / "last-good.db"),
      asidePath_(UnusedAsidePath(folder)) {}

SavedValues SaveKeeper::Load() {
  isLoading_ = true;
  std::optional<SavedValues> values = SaveFile::Read(savePath_);
  saveIsSound_ = values.has_value();
  if (saveIsSound_) {
    KeepGoodCopy(*values);
  } else {
    values = Recover();
  }
  // Opens the file now, so that the first save of the game is as quick as the rest.
  if (!Store(*values, {}) || hasComplained_) {
    toldAtStart_.emplace_back(
        "The game plays, but your progress is not being kept until the disk takes a save again.");
  }
  isLoading_ = false;
  return *std::move(values);
}

bool SaveKeeper::Store(const SavedValues& values, const SavedKeys& changed) {
  try {
    if (!file_) OpenForWriting(values);
    file_->Commit(values, changed);
    return true;
  } catch (const std::runtime_error& error) {
    file_.reset();
    Complain(savePath_, error);
    return false;
  }
}

SavedValues SaveKeeper::Recover() {
  const std::optional<SavedValues> copy = SaveFile::Read(goodCopyPath_);
  const bool hadCopy = fs::symlink_status(goodCopyPath_).type() != fs::file_type::not_found;
  const char* outcome = copy      ? "the copy from the last good start is restored"
                        : hadCopy ? "the copy from the last good start is damaged too, so the game "
                                    "starts afresh"
                                  : "there is no good copy, so the game starts afresh";
  if (fs::symlink_status(savePath_).type() != fs::file_type::not_found) {
    Tell(fmt::format("The save is damaged and is set aside as {}; {}", asidePath_.string(),
                     outcome));
  } else if (hadCopy) {
    Tell(fmt::format("The save is missing; {}", outcome));
  }
  return copy.value_or(SavedValues());
}

void SaveKeeper::KeepGoodCopy(const SavedValues& values) {
  // No file can take the place of a folder, and the game moves nothing of the player's.
  if (fs::symlink_status(goodCopyPath_).type() == fs::file_type::directory) {
    return Tell(
        fmt::format("{} is a folder, so no copy of this start is kept to fall back on if "
                    "the save is damaged. Moving that folder away mends it.",
                    goodCopyPath_.string()));
  }
  try {
    if (SaveFile::Read(goodCopyPath_) != values) SaveFile::Create(goodCopyPath_, values);
  } catch (const std::runtime_error& error) {
    // The older copy is still whole, but a save would most likely fail too.
    Complain(goodCopyPath_, error);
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
  if (fs::symlink_status(savePath_).type() != fs::file_type::not_found) {
    fs::rename(savePath_, asidePath_);
  }
  const fs::path log = Database::LogOf(savePath_);
  if (fs::exists(log)) fs::rename(log, Database::LogOf(asidePath_));
}

}  // namespace platform
