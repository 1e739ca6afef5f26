#include <filesystem>

#include <fmt/format.h>

#include "art/workshop/shelf.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    fmt::print(stderr, "usage: {} FOLDER [PART-OF-A-NAME]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);

  art::Shelf shelf;
  art::Stock(shelf);
  return shelf.Bake(folder, argc == 3 ? argv[2] : "") ? 0 : 1;
}
