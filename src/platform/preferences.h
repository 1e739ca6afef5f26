#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// The key-value store that holds the player's progress. Values are read from memory; a key that is
/// missing, or holds a value of another type, reads as the fallback. Main thread only.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  /// Opens `dataFolder` as the DataFolder and loads its save. Throws, with a line for the player,
  /// when the folder is unusable or another game has it. Unopened, the store lives in memory only.
  static void Open(const std::filesystem::path& dataFolder);

  /// Saves, lets go of the folder and forgets every value.
  static void Close();

  /// What the player should know of the save found at the opening, such as a damaged save that
  /// was set aside or a folder that will not keep progress. Empty when all is well.
  static std::string ToldAtOpening();
  /// What the player should know of the save since the opening, such as a disk that began to
  /// refuse it, each thing once. Empty when there is nothing new.
  static std::string TakeNews();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static std::optional<Value> Find(std::string_view key);
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Commits every change, all or none, before it returns; with no change it costs nothing. What a
  /// full or read-only disk refuses is offered again along with the next change. While a
  /// Transaction is open it only notes that a commit is due.
  static void Save();

  /// Runs after each commit that reached the disk. For trials that stop the game at such a moment.
  static void AfterEachCommit(std::function<void()> hook);

  /// While one lives, saves wait for it: every write made meanwhile, by anyone, is committed in one
  /// go when the outermost ends, so a game stopped in between keeps all of them or none. Use it
  /// wherever values change together, such as a price and what it buys. One that an exception
  /// ends, such as a bad cell of a table, puts every value that it changed back as it was, so that
  /// nothing of it is stored or read.
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    /// The exceptions in flight as it began, so that it can tell whether one ends it.
    int unwinding_;
  };

 private:
  static void Commit();
};

}  // namespace platform
