/*
 * Finds, makes and remembers the one folder for progress, and reads and writes files in it by
 * relative name. Open sets the shared path; before that, reads give nothing and writes report
 * failure.
 */
#include "platform/data_folder.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path openFolder;

fs::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable that is unset, empty or a relative path counts as missing.
  return value && *value == '/' ? value : "";
}

// Joining an absolute path would replace the folder, so the leading slash goes: "/a/b" lands in
// a/b under it.
fs::path Locate(std::string_view name) { return openFolder / fs::path(name).relative_path(); }

}  // namespace

fs::path DataFolder::Default() {
  if (auto data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "corbask";
  if (auto home = FolderFromEnvironment("HOME"); !home.empty()) {
    return home / ".local/share/corbask";
  }
  throw std::runtime_error("There is no home folder to keep progress in; name one with --data-dir");
}

void DataFolder::Open(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    throw std::runtime_error(
        fmt::format("Cannot keep progress in {}: {}", folder.string(), error.message()));
  }
  // Made absolute so that a later change of working directory does not move it.
  openFolder = fs::absolute(folder);
}

const fs::path& DataFolder::Path() { return openFolder; }

std::optional<std::string> DataFolder::ReadText(std::string_view name) {
  return openFolder.empty() ? std::nullopt : ReadFile(Locate(name));
}

bool DataFolder::WriteText(std::string_view name, std::string_view text) {
  return !openFolder.empty() && WriteFile(Locate(name), text);
}

}  // namespace platform
