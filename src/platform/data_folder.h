#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The folder for what the game keeps between runs. Until one is opened, nothing is kept.
class DataFolder {
 public:
  /// `$XDG_DATA_HOME/corbask`, or its usual place under the home folder. Throws without either.
  static std::filesystem::path Default();

  /// Makes the folder if need be. Throws, with a line for the player, when it cannot be used.
  static void Open(const std::filesystem::path& folder);

  /// Empty until a folder is opened.
  static const std::filesystem::path& Path();

  /// A file's name is relative to the folder, with or without a leading slash.
  static std::optional<std::string> ReadText(std::string_view name);
  static bool WriteText(std::string_view name, std::string_view text);
};

}  // namespace platform
