/*
 * Looks a text up in the overlay folder, if one is set, and then in the resources folder beside
 * the program.
 */
#include "platform/resources.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path overlay;

std::optional<std::string> LoadFrom(const fs::path& folder, std::string_view name) {
  for (const char* extension : {".tsv", ".json", ".txt"}) {
    // Appending leaves a dot within the name alone. The first extension that can be read wins, so
    // .tsv goes before .json.
    if (auto text = ReadFile((folder / name) += extension)) return text;
  }
  return std::nullopt;
}

}  // namespace

const fs::path& ProgramFolder() {
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

void Resources::SetOverlay(const fs::path& folder) {
  if (!fs::is_directory(folder)) {
    throw std::runtime_error(fmt::format("There is no resource folder {}", folder.string()));
  }
  // Made absolute so that a later change of working directory does not affect it.
  overlay = fs::absolute(folder);
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  if (!overlay.empty()) {
    if (auto text = LoadFrom(overlay, name)) return text;
  }
  return LoadFrom(ProgramFolder() / "resources", name);
}

}  // namespace platform
