#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/save/folder_lock.h"
#include "platform/save/save_file.h"

namespace platform {

/// Looks after the files of a data folder: the save, the copy of it from the last good start, and
/// the damaged saves that were set aside. What the player should know goes to standard error,
/// and is kept for the window.
class SaveKeeper {
 public:
  explicit SaveKeeper(const std::filesystem::path& folder);

  /// The save's values or, when it is damaged or gone, those of the last good start.
  SavedValues Load();

  /// Returns false when the disk refuses, which leaves the save as it was.
  bool Store(const SavedValues& values, const SavedKeys& changed);

  /// What the player was told while the save was loaded: a damaged save, a folder that refuses it.
  const std::vector<std::string>& ToldAtStart() const { return toldAtStart_; }

  /// What the player has been told since, once each: a disk that began to refuse saves.
  std::vector<std::string> TakeNews() { return std::exchange(news_, {}); }

 private:
  void Tell(const std::string& line);
  /// Once in a run, as the disk is the same for every save.
  void Complain(const std::filesystem::path& path, const std::runtime_error& error);
  SavedValues Recover();
  void KeepGoodCopy(const SavedValues& values);
  void OpenForWriting(const SavedValues& values);
  void SetAside() const;

  FolderLock lock_;
  std::filesystem::path savePath_, goodCopyPath_, asidePath_;
  std::optional<SaveFile> file_;
  bool saveIsSound_ = false;
  bool hasComplained_ = false;
  bool isLoading_ = false;
  std::vector<std::string> toldAtStart_, news_;
};

}  // namespace platform
