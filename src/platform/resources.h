#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The folder that the running program is in.
const std::filesystem::path& ProgramFolder();

/// The texts built into the game: the files of `resources/`, beside the program.
class Resources {
 public:
  /// Files in `folder` win over the built-in ones. Throws when there is no such folder.
  static void SetOverlay(const std::filesystem::path& folder);

  /// A name has no extension: "Data/GUNS". Gives nothing when there is no such resource.
  static std::optional<std::string> LoadText(std::string_view name);
};

}  // namespace platform
