/*
 * Keeps one path for the whole program, built on first use, which the setter replaces in place
 * behind references already handed out.
 */
#include "engine/assets/asset_folder.h"

#include "platform/resources.h"

namespace engine {
namespace {

std::filesystem::path& Folder() {
  static auto folder = platform::ProgramFolder() / "assets";
  return folder;
}

}  // namespace

const std::filesystem::path& AssetFolder() { return Folder(); }

void SetAssetFolder(std::filesystem::path folder) { Folder() = std::move(folder); }

}  // namespace engine
