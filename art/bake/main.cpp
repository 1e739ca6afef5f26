#include <filesystem>
#include <string_view>

#include <fmt/format.h>

#include "art/workshop/shelf.h"
#include "engine/assets/contents.h"

int main(int argc, char** argv) {
  // --mend bakes the shelf again only if a file differs from its list, as one damaged since the
  // last bake would, or if the list lacks what the recipes make.
  const bool mending = argc == 3 && std::string_view(argv[1]) == "--mend";
  if (argc < 2 || argc > 3) {
    fmt::print(stderr, "usage: {} [--mend] FOLDER [PART-OF-A-NAME]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[mending ? 2 : 1];
  art::Shelf shelf;
  art::Stock(shelf);
  if (mending) {
    auto damage = engine::FindDamage(folder);
    if (!damage) damage = shelf.FindUnlisted(folder);
    if (!damage) return 0;
    fmt::print("{}\n", *damage);
  }
  std::filesystem::create_directories(folder);
  return shelf.Bake(folder, argc == 3 && !mending ? argv[2] : "") ? 0 : 1;
}
