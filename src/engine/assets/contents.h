#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The list that a bake leaves in a shelf's folder: each file that it baked, with its size and
/// checksum, so that a damaged install is found at the start and not halfway through a scene.
void WriteContents(const std::filesystem::path& shelf);

/// Holds every shelf's files to their lists, but for sounds, which play as silence when they
/// cannot be read. Returns a line for the player on the first file that is missing or differs.
std::optional<std::string> FindDamagedAsset(const std::filesystem::path& assets);

}  // namespace engine
