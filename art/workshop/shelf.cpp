#include "art/workshop/shelf.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "engine/assets/contents.h"

namespace art {

void Shelf::Add(std::string name, Recipe recipe) {
  entries_.push_back({std::move(name), std::move(recipe), false});
}

void Shelf::AddOnMainThread(std::string name, Recipe recipe) {
  entries_.push_back({std::move(name), std::move(recipe), true});
}

bool Shelf::Bake(const std::filesystem::path& folder, std::string_view filter) const {
  std::atomic<bool> succeeded = true;
  auto bake = [&](const Entry& entry) {
    if (entry.name.find(filter) == std::string::npos) return;
    try {
      entry.recipe(folder / entry.name);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}: {}\n", entry.name, error.what());
      succeeded = false;
    }
  };

  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::jthread([&] {
      for (size_t i = next++; i < entries_.size(); i = next++) {
        if (!entries_[i].onMainThread) bake(entries_[i]);
      }
    });
  }
  for (const Entry& entry : entries_) {
    if (entry.onMainThread) bake(entry);
  }
  workers.clear();
  engine::WriteContents(folder);
  return succeeded;
}

}  // namespace art
