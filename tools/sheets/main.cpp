/*
 * Draws every sheet whose name contains the filter and writes it as a PNG into the given folder,
 * starting each from a cleared studio.
 */
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "tools/sheets/sheet.h"

namespace {

bool Write(const sheets::Sheet& sheet, const std::filesystem::path& folder) {
  try {
    art::studio::Clear();
    const std::filesystem::path file = folder / (sheet.name + ".png");
    engine::WritePng(sheet.draw(), file);
    fmt::print("{}\n", file.string());
    return true;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", sheet.name, error.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    fmt::print(stderr, "usage: {} FOLDER [PART-OF-A-NAME]\n", argv[0]);
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  const std::string_view filter = argc == 3 ? argv[2] : "";

  bool succeeded = true;
  for (const sheets::Sheet& sheet : sheets::Sheet::All()) {
    // Write turns an exception into false, so one failing sheet doesn't stop the rest.
    if (sheet.name.find(filter) != std::string::npos) succeeded &= Write(sheet, argv[1]);
  }
  art::studio::Clear();
  // Failures counted by the engine also make the run fail, even when every picture was written.
  return succeeded && engine::FailureCount() == 0 ? 0 : 1;
}
