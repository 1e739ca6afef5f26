#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The list that a bake leaves in a shelf's folder: each file that it baked, with its size and
/// checksum, so that a damaged install is found at the start and not halfway through a scene. The
/// list is sealed, so that one that has lost lines is found as well.
void WriteContents(const std::filesystem::path& shelf);

/// Removes the list, as a bake does before it starts, so that a bake that fails or is stopped
/// leaves a shelf that every later check calls damaged.
void ForgetContents(const std::filesystem::path& shelf);

/// Holds a shelf's files to its list, sounds too unless told otherwise. Returns a line for the
/// player on the first file that is missing or differs, or on a list that is missing or not whole.
std::optional<std::string> FindDamage(const std::filesystem::path& shelf, bool withSounds = true);

/// The files that a shelf's list names, as paths within the shelf; none if the list is not whole.
std::vector<std::string> ListedFiles(const std::filesystem::path& shelf);

/// Holds every shelf to its list, but for sounds, which play as silence when they cannot be read.
std::optional<std::string> FindDamagedAsset(const std::filesystem::path& assets);

}  // namespace engine
