#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class DatabaseError : public std::runtime_error {
 public:
  explicit DatabaseError(int code);

  /// Whether the file's contents are at fault, as opposed to the disk or the right to use it.
  bool IsDamage() const;

 private:
  int code_;
};

/// A prepared statement. It must end before its database does.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql);

  /// Parameters count from 1. A text has to stay alive until the statement has run.
  Statement& Bind(int parameter, std::string_view text);
  Statement& Bind(int parameter, std::int64_t number);

  /// Moves to the next row. After the last one the statement is ready to run again.
  bool Next();
  void Run();

  /// Columns count from 0. A text lasts until the next row.
  std::string_view Text(int column) const;
  std::int64_t Number(int column) const;

 private:
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

/// An SQLite file with a write-ahead log, for one process at a time. Failures throw DatabaseError.
class Database {
 public:
  enum class Access {
    /// Changes nothing on disk, so it suits a read-only disk and a file that may be damaged.
    Read,
    Write,
    Create,
  };

  Database(const std::filesystem::path& path, Access access);

  Statement Prepare(const char* sql) { return {handle_.get(), sql}; }

  /// Moves what the log holds into the file itself.
  void FoldLog() { Prepare("PRAGMA wal_checkpoint(TRUNCATE)").Run(); }

  /// The log beside a database. It holds the latest commits of a game that was killed.
  static std::filesystem::path LogOf(std::filesystem::path path) { return path += "-wal"; }

 private:
  void Open(const std::string& name, int flags, const char* fileSystem);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace platform
