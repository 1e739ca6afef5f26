#pragma once

#include <filesystem>

namespace engine {

/// Where the baked assets are: "assets" beside the program, unless it has been set.
const std::filesystem::path& AssetFolder();
void SetAssetFolder(std::filesystem::path folder);

}  // namespace engine
