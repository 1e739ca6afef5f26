/*
 * Describes an atlas's index once for both saving and loading, and derives the names of its page
 * files.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/core/math.h"

namespace engine {

/// The file beside an atlas's pages that says what is on them.
struct AtlasIndex {
  // Archive refuses a file with any other mark, so a change to what Transfer lists needs a new
  // one.
  static constexpr std::string_view kKind = "corbask atlas 1";
  static constexpr std::string_view kExtension = ".atlas";

  struct Entry {
    std::string name;
    int page = 0;
    Rect area;
    Vec2 size{0};
    Vec4 border{0};
    bool isOpaque = false;
  };

  std::vector<Entry> entries;

  void Transfer(Archive& archive) {
    archive.List(entries, [&](Entry& entry) {
      archive(entry.name, entry.page, entry.area, entry.size, entry.border, entry.isOpaque);
    });
  }

  static std::filesystem::path PageFile(std::filesystem::path index, int page) {
    // Page 0 of "a.atlas" is "a.0.page".
    return index.replace_extension(std::to_string(page) + ".page");
  }
};

}  // namespace engine
