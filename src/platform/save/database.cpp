/*
 * Wraps SQLite's C handles in objects that free them, and turns failing result codes into
 * DatabaseError. A Database opens its file and sets the locking mode, and for writing the log mode
 * too. Its Statements are then bound, stepped with Next and read column by column.
 */
#include "platform/save/database.h"

#include <sqlite3.h>

#include "platform/address.h"

namespace platform {
namespace {

void Check(int result) {
  if (result != SQLITE_OK) throw DatabaseError(result);
}

}  // namespace

DatabaseError::DatabaseError(int code) : std::runtime_error(sqlite3_errstr(code)), code_(code) {}

bool DatabaseError::IsDamage() const {
  // Our statements are fixed, so a plain error means that the file lacks the table they name.
  return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR;
}

Statement::Statement(sqlite3* database, const char* sql) : handle_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* prepared = nullptr;
  // A failure leaves prepared null, so throwing before handle_ takes it leaks nothing.
  Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
  handle_.reset(prepared);
}

Statement& Statement::Bind(int parameter, std::string_view text) {
  // SQLITE_STATIC makes SQLite read the caller's bytes in place and not copy them.
  Check(sqlite3_bind_text64(handle_.get(), parameter, text.data(), text.size(), SQLITE_STATIC,
                            SQLITE_UTF8));
  return *this;
}

Statement& Statement::Bind(int parameter, std::int64_t number) {
  Check(sqlite3_bind_int64(handle_.get(), parameter, number));
  return *this;
}

bool Statement::Next() {
  const int result = sqlite3_step(handle_.get());
  if (result == SQLITE_ROW) return true;
  // Resetting after a failure as well as after the last row lets go of the statement's locks. The
  // bound values stay.
  sqlite3_reset(handle_.get());
  if (result != SQLITE_DONE) throw DatabaseError(result);
  return false;
}

void Statement::Run() {
  while (Next()) continue;
}

std::string_view Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), column));
  // The length is asked for after the text, since fetching the text may convert the value. A NULL
  // gives a null pointer and length 0, so an empty view.
  return {text, static_cast<size_t>(sqlite3_column_bytes(handle_.get(), column))};
}

std::int64_t Statement::Number(int column) const {
  return sqlite3_column_int64(handle_.get(), column);
}

Database::Database(const std::filesystem::path& path, Access access)
    : handle_(nullptr, sqlite3_close) {
  if (access == Access::Read) {
    // SQLite would make a missing log, lock the file, and fold the log into it when closing.
    const char* options = std::filesystem::exists(LogOf(path)) ? "" : "?immutable=1";
    // Encoding keeps a "?" or "#" in the path from being read as part of the URI. The unix-none
    // file system takes no file locks.
    Open("file:" + PercentEncode(path.string()) + options, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
         "unix-none");
    Check(sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    return;
  }
  Open(path, SQLITE_OPEN_READWRITE | (access == Access::Create ? SQLITE_OPEN_CREATE : 0), nullptr);
  Prepare("PRAGMA journal_mode = WAL").Run();
  Prepare("PRAGMA synchronous = NORMAL").Run();
}

void Database::Open(const std::string& name, int flags, const char* fileSystem) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &opened, flags, fileSystem);
  // SQLite can hand back a handle even when opening fails, so handle_ takes it before Check may
  // throw.
  handle_.reset(opened);
  Check(result);
  // The log's index then stays in memory, with no third file to keep whole.
  Prepare("PRAGMA locking_mode = EXCLUSIVE").Run();
}

}  // namespace platform
