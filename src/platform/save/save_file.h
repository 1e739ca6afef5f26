#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/preferences.h"
#include "platform/save/database.h"

namespace platform {

using SavedValues = std::map<std::string, Preferences::Value, std::less<>>;
using SavedKeys = std::set<std::string>;

/// One file of saved values. Its operations throw when the disk refuses them.
class SaveFile {
 public:
  /// Gives nothing when the file is missing or damaged, and never changes it.
  static std::optional<SavedValues> Read(const std::filesystem::path& path);

  /// Puts a file with just these values at `path`, in one step.
  static void Create(const std::filesystem::path& path, const SavedValues& values);

  /// Opens a file that Create made.
  explicit SaveFile(const std::filesystem::path& path);

  /// Stores the values of `keys` in one transaction, deleting those that `values` lacks. After a
  /// failure the object is of no further use, and ending it rolls the transaction back.
  void Commit(const SavedValues& values, const SavedKeys& keys);

 private:
  explicit SaveFile(Database database);

  Database database_;
  Statement begin_, store_, erase_, commit_;
};

}  // namespace platform
