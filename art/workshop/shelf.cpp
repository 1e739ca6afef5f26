/*
 * Runs a folder's recipes on a pool of threads and writes the folder's list once none has failed.
 * Bake drops the old list before any recipe starts, and its own thread takes the main-thread
 * entries while the workers take the rest. FindUnlisted later checks the written list against the
 * same entries.
 */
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
  engine::ForgetContents(folder);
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
      // The shared counter hands each index to one worker, so no recipe runs twice and a slow one
      // holds up only its own thread.
      for (size_t i = next++; i < entries_.size(); i = next++) {
        if (!entries_[i].onMainThread) bake(entries_[i]);
      }
    });
  }
  for (const Entry& entry : entries_) {
    if (entry.onMainThread) bake(entry);
  }
  // Destroying the threads joins them. Before that, `succeeded` could still change and files could
  // still be missing from the list.
  workers.clear();
  if (succeeded) engine::WriteContents(folder);
  return succeeded;
}

std::optional<std::string> Shelf::FindUnlisted(const std::filesystem::path& folder) const {
  // A recipe's files are its name with an extension.
  std::vector<std::string> listed = engine::ListedFiles(folder);
  std::ranges::sort(listed);
  for (const Entry& entry : entries_) {
    // With the dot, "horn" isn't satisfied by "horn_1.wav".
    const std::string start = entry.name + '.';
    const auto file = std::ranges::lower_bound(listed, start);
    if (file == listed.end() || !file->starts_with(start)) {
      return fmt::format("{} lists no file of {}", (folder / "contents.txt").string(), entry.name);
    }
  }
  return std::nullopt;
}

}  // namespace art
