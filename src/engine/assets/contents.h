#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The list that a bake leaves in a shelf's folder: each file that it baked, with its size and
/// checksum, so that a damaged install is found at the start and not halfway through a scene.
void WriteContents(const std::filesystem::path& shelf);

/// Holds a shelf's files to its list, sounds too unless told otherwise. Returns a line for the
/// player on the first file that is missing or differs.
std::optional<std::string> FindDamage(const std::filesystem::path& shelf, bool withSounds = true);

/// Holds every shelf to its list, but for sounds, which play as silence when they cannot be read.
std::optional<std::string> FindDamagedAsset(const std::filesystem::path& assets);

}  // namespace engine
