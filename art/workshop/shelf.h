#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

/// The recipes of one folder of art/. They run side by side, so a recipe shares nothing with
/// another and seeds whatever it draws at random itself.
class Shelf {
 public:
  /// Writes one asset to `path`, which lacks only the extension.
  using Recipe = std::function<void(const std::filesystem::path& path)>;

  void Add(std::string name, Recipe recipe);

  /// As Add, for a recipe that has to run on the main thread, as drawing does.
  void AddOnMainThread(std::string name, Recipe recipe);

  /// Runs the recipes whose names contain `filter`, and lists the folder once they all succeed.
  /// Returns false if any of them threw, and leaves the folder with no list.
  bool Bake(const std::filesystem::path& folder, std::string_view filter) const;

  /// A line naming the first recipe of which the folder's list names no file, as a list that has
  /// lost lines since it was written would.
  std::optional<std::string> FindUnlisted(const std::filesystem::path& folder) const;

 private:
  struct Entry {
    std::string name;
    Recipe recipe;
    bool onMainThread;
  };
  std::vector<Entry> entries_;
};

/// Each folder's recipes.cpp defines this.
void Stock(Shelf& shelf);

}  // namespace art
