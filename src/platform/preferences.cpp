#include "platform/preferences.h"

#include <utility>

#include "platform/data_folder.h"
#include "platform/save/save_keeper.h"

namespace platform {
namespace {

SavedValues values;
SavedKeys unsavedKeys;
bool changedSinceSave = false;
std::optional<SaveKeeper> keeper;
int openTransactions = 0;
std::function<void()> afterEachCommit;

template <typename T>
const T* FindAs(std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void MarkChanged(const std::string& key) {
  unsavedKeys.insert(key);
  changedSinceSave = true;
}

void Set(std::string_view key, Preferences::Value value) {
  const auto found = values.find(key);
  if (found != values.end() && found->second == value) return;
  MarkChanged(values.insert_or_assign(std::string(key), std::move(value)).first->first);
}

}  // namespace

void Preferences::Open(const std::filesystem::path& dataFolder) {
  Close();
  DataFolder::Open(dataFolder);
  try {
    values = keeper.emplace(DataFolder::Path()).Load();
  } catch (...) {
    keeper.reset();
    throw;
  }
}

std::string Preferences::ToldAtOpening() {
  std::string told;
  for (const std::string& line : keeper ? keeper->ToldAtStart() : std::vector<std::string>()) {
    told += (told.empty() ? "" : "\n\n") + line;
  }
  return told;
}

void Preferences::Close() {
  changedSinceSave = !unsavedKeys.empty();
  Commit();
  keeper.reset();
  values.clear();
  unsavedKeys.clear();
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const int* value = FindAs<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const float* value = FindAs<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = FindAs<std::string>(key);
  return value ? *value : std::string(fallback);
}

std::optional<Preferences::Value> Preferences::Find(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

bool Preferences::HasKey(std::string_view key) { return values.contains(key); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return;
  MarkChanged(found->first);
  values.erase(found);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values) MarkChanged(key);
  values.clear();
}

void Preferences::Save() {
  if (openTransactions == 0) Commit();
}

Preferences::Transaction::Transaction() { ++openTransactions; }

Preferences::Transaction::~Transaction() {
  if (--openTransactions == 0) Commit();
}

void Preferences::Commit() {
  if (!std::exchange(changedSinceSave, false)) return;
  if (!keeper) return unsavedKeys.clear();
  if (!keeper->Store(values, unsavedKeys)) return;
  unsavedKeys.clear();
  if (afterEachCommit) afterEachCommit();
}

void Preferences::AfterEachCommit(std::function<void()> hook) { afterEachCommit = std::move(hook); }

}  // namespace platform
