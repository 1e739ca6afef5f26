/*
 * Keeps the values in a map in memory, which answers the reads, and passes changes to a SaveKeeper
 * for the disk. A write that alters something notes the old value in the innermost undo log, adds
 * the key to unsavedKeys and raises changedSinceSave. Commit then stores the noted keys: on Save
 * when no transaction is open, at the end of the outermost transaction, and on Close.
 */
#include "platform/preferences.h"

#include <exception>
#include <map>
#include <utility>
#include <vector>

#include "platform/data_folder.h"
#include "platform/save/save_keeper.h"

namespace platform {
namespace {

SavedValues values;
// Keys whose values on disk may differ from those in memory. They stay until a Store succeeds, so
// a refused change is not forgotten.
SavedKeys unsavedKeys;
// Kept apart from unsavedKeys so that, after a refusal, further Saves leave the disk alone until
// something changes again.
bool changedSinceSave = false;
std::optional<SaveKeeper> keeper;
/// What the values that a transaction changed were before it began: nothing for a key it added.
using UndoLog = std::map<std::string, std::optional<Preferences::Value>, std::less<>>;
/// One for each open transaction, from the outermost in.
std::vector<UndoLog> undoLogs;
std::function<void()> afterEachCommit;

template <typename T>
const T* FindAs(std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

/// Notes what a key held before the innermost transaction first changed it.
void RememberBefore(std::string_view key) {
  // Only the first change in a transaction is noted: when a key goes from 5 to 6 to 7, the log has
  // to keep 5.
  if (undoLogs.empty() || undoLogs.back().contains(key)) return;
  const auto found = values.find(key);
  undoLogs.back().emplace(key, found == values.end() ? std::nullopt : std::optional(found->second));
}

void MarkChanged(const std::string& key) {
  unsavedKeys.insert(key);
  changedSinceSave = true;
}

void Set(std::string_view key, Preferences::Value value) {
  const auto found = values.find(key);
  // An equal value marks nothing, so a Save after it has nothing to write. The type counts too:
  // the int 1 and the float 1 differ.
  if (found != values.end() && found->second == value) return;
  RememberBefore(key);
  MarkChanged(values.insert_or_assign(std::string(key), std::move(value)).first->first);
}

/// The keys stay unsaved, so the disk is sure to hold what they are put back to.
void PutBack(const UndoLog& undo) {
  for (const auto& [key, before] : undo) {
    if (before) {
      values.insert_or_assign(key, *before);
    } else {
      values.erase(key);
    }
  }
}

std::string Paragraphs(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n\n") + line;
  return text;
}

}  // namespace

void Preferences::Open(const std::filesystem::path& dataFolder) {
  Close();
  DataFolder::Open(dataFolder);
  try {
    // The keeper exists before Load runs, so if Load throws, the keeper has to be dropped to let
    // go of the folder.
    values = keeper.emplace(DataFolder::Path()).Load();
  } catch (...) {
    keeper.reset();
    throw;
  }
}

std::string Preferences::ToldAtOpening() { return keeper ? Paragraphs(keeper->ToldAtStart()) : ""; }

std::string Preferences::TakeNews() { return keeper ? Paragraphs(keeper->TakeNews()) : ""; }

void Preferences::Close() {
  // Raises the flag for keys left from a refused save, so that Commit tries them once more while
  // the keeper and the values still exist.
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
  RememberBefore(key);
  MarkChanged(found->first);
  // Erased last, because the lines above still read the entry. A key that is in unsavedKeys but
  // not in values is what tells the save file to delete its row.
  values.erase(found);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values) {
    RememberBefore(key);
    MarkChanged(key);
  }
  values.clear();
}

void Preferences::Save() {
  if (undoLogs.empty()) Commit();
}

Preferences::Transaction::Transaction() : unwinding_(std::uncaught_exceptions()) {
  undoLogs.emplace_back();
}

Preferences::Transaction::~Transaction() {
  // Taken off the stack first, so that back() below is the enclosing log and an empty stack means
  // that this was the outermost transaction.
  auto undo = std::move(undoLogs.back());
  undoLogs.pop_back();
  // A higher count than at the start means that an exception is ending this scope. A transaction
  // begun during another unwinding compares 1 with 1 and so keeps its changes.
  if (std::uncaught_exceptions() > unwinding_) {
    PutBack(undo);
  } else if (!undoLogs.empty()) {
    // What the enclosing transaction noted first is older, and insert keeps it.
    undoLogs.back().insert(std::make_move_iterator(undo.begin()),
                           std::make_move_iterator(undo.end()));
  }
  if (undoLogs.empty()) Commit();
}

void Preferences::Commit() {
  if (!std::exchange(changedSinceSave, false)) return;
  // With no keeper there is no disk to catch up with, so the keys are dropped and the hook does
  // not run.
  if (!keeper) return unsavedKeys.clear();
  if (!keeper->Store(values, unsavedKeys)) return;
  unsavedKeys.clear();
  if (afterEachCommit) afterEachCommit();
}

void Preferences::AfterEachCommit(std::function<void()> hook) { afterEachCommit = std::move(hook); }

}  // namespace platform
