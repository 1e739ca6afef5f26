#pragma once

#include <filesystem>

namespace platform {

/// Keeps other games out of a folder until it ends, or the process does, however that happens.
class FolderLock {
 public:
  /// Throws, with a line for the player, when the folder cannot be had.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace platform
