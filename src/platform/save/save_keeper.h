#pragma once

#include <filesystem>
#include <optional>

#include "platform/save/folder_lock.h"
#include "platform/save/save_file.h"

namespace platform {

/// Looks after the files of a data folder: the save, the copy of it from the last good start, and
/// the damaged saves that were set aside. What the player should know goes to standard error.
class SaveKeeper {
 public:
  explicit SaveKeeper(const std::filesystem::path& folder);

  /// The save's values or, when it is damaged or gone, those of the last good start.
  SavedValues Load();

  /// Returns false when the disk refuses, which leaves the save as it was.
  bool Store(const SavedValues& values, const SavedKeys& changed);

 private:
  SavedValues Recover();
  void KeepGoodCopy(const SavedValues& values) const;
  void OpenForWriting(const SavedValues& values);
  void SetAside() const;

  FolderLock lock_;
  std::filesystem::path savePath_, goodCopyPath_, asidePath_;
  std::optional<SaveFile> file_;
  bool saveIsSound_ = false;
  bool hasComplained_ = false;
};

}  // namespace platform
