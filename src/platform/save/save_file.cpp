#include "platform/save/save_file.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// A value is stored as the letter of its type followed by its text.
constexpr std::string_view kTypeLetters = "ifs";

std::string Encode(const Preferences::Value& value) {
  const char letter = kTypeLetters[value.index()];
  return std::visit([&](const auto& held) { return fmt::format("{}{}", letter, held); }, value);
}

template <typename Number>
Number ToNumber(std::string_view text) {
  Number number{};
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

Preferences::Value Decode(std::string_view stored) {
  const std::string_view text = stored.substr(1);
  if (stored.front() == 'i') return ToNumber<int>(text);
  if (stored.front() == 'f') return ToNumber<float>(text);
  return std::string(text);
}

/// FNV-1a. SQLite checks a file's structure, but would not notice an overwritten key or value.
std::int64_t Checksum(std::string_view key, std::string_view stored) {
  std::uint32_t hash = 2166136261;
  for (const std::string_view text : {key, stored}) {
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619;
  }
  return hash;
}

/// SQLite would take an empty file for a new database and delete the log beside it, and one whose
/// format byte is overwritten for a sound database that it may never write to.
bool HasWrongFormat(const fs::path& path) {
  constexpr size_t kFormatOffset = 18;
  constexpr char kWriteAheadFormat = 2;
  const std::optional<std::string> bytes = ReadFile(path);
  return bytes && (bytes->size() <= kFormatOffset || (*bytes)[kFormatOffset] != kWriteAheadFormat);
}

std::optional<SavedValues> ReadRows(Database& database) {
  Statement check = database.Prepare("PRAGMA integrity_check(1)");
  if (!check.Next() || check.Text(0) != "ok") return std::nullopt;

  SavedValues values;
  Statement rows = database.Prepare("SELECT key, value, checksum FROM preferences");
  while (rows.Next()) {
    const std::string_view key = rows.Text(0), stored = rows.Text(1);
    if (stored.empty() || rows.Number(2) != Checksum(key, stored)) return std::nullopt;
    values.emplace(key, Decode(stored));
  }
  return values;
}

}  // namespace

std::optional<SavedValues> SaveFile::Read(const fs::path& path) {
  // A pipe or a device would hold up the start for good.
  const fs::path log = Database::LogOf(path);
  const bool isOdd = !fs::is_regular_file(path) || (fs::exists(log) && !fs::is_regular_file(log));
  if (isOdd || HasWrongFormat(path)) return std::nullopt;
  try {
    Database database(path, Database::Access::Read);
    return ReadRows(database);
  } catch (const DatabaseError& error) {
    if (error.IsDamage()) return std::nullopt;
    throw std::runtime_error(fmt::format("Cannot read {}: {}", path.string(), error.what()));
  }
}

void SaveFile::Create(const fs::path& path, const SavedValues& values) {
  const fs::path draft = fs::path(path) += ".new";
  fs::remove(draft);
  fs::remove(Database::LogOf(draft));
  {
    Database database(draft, Database::Access::Create);
    database
        .Prepare(
            "CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT, checksum INTEGER) "
            "WITHOUT ROWID")
        .Run();
    SaveFile file(std::move(database));
    SavedKeys keys;
    for (const auto& [key, value] : values) keys.insert(key);
    file.Commit(values, keys);
    // Closing would do this too, but would keep quiet about a failure.
    file.database_.FoldLog();
  }
  fs::rename(draft, path);
}

SaveFile::SaveFile(const fs::path& path) : SaveFile(Database(path, Database::Access::Write)) {
  // A damaged log is dropped without a word, so it must never hold more than this run's saves.
  database_.FoldLog();
}

SaveFile::SaveFile(Database database)
    : database_(std::move(database)),
      begin_(database_.Prepare("BEGIN")),
      store_(database_.Prepare("REPLACE INTO preferences VALUES (?, ?, ?)")),
      erase_(database_.Prepare("DELETE FROM preferences WHERE key = ?")),
      commit_(database_.Prepare("COMMIT")) {}

void SaveFile::Commit(const SavedValues& values, const SavedKeys& keys) {
  begin_.Run();
  for (const std::string& key : keys) {
    if (const auto found = values.find(key); found != values.end()) {
      const std::string stored = Encode(found->second);
      store_.Bind(1, key).Bind(2, stored).Bind(3, Checksum(key, stored)).Run();
    } else {
      erase_.Bind(1, key).Run();
    }
  }
  commit_.Run();
}

}  // namespace platform
