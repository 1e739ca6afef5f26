#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// A balance table lacks what was asked of it. The message names the table, line and column.
class TableDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One cell, and the ways to read it. A number that does not parse throws TableDataError. A cell
/// points into its table, so it is read at once and never kept.
class Cell {
 public:
  Cell(std::string_view table, int line, int column, std::string_view text)
      : table_(table), line_(line), column_(column), text_(text) {}

  std::string Text() const { return std::string(text_); }
  bool Is(std::string_view word) const { return text_ == word; }

  int Int() const;
  /// A price, a reward or a count, which makes no sense below 0.
  int Amount() const;
  /// Likewise for what must not be 0 either, such as the rounds in a clip.
  int PositiveInt() const;
  float PositiveDecimal() const;
  /// Likewise for a decimal that may be 0.
  float DecimalAmount() const;
  /// From `least` to `most`, for what a fight needs within bounds, lest it end at once or never.
  int IntIn(int least, int most) const;
  float DecimalIn(float least, float most) const;
  /// The integer before the first comma.
  int FirstListItem() const;
  /// With a point or a comma.
  float Decimal() const;
  /// With a point only.
  float PointDecimal() const;
  /// Commas group its digits. Gives 0 for a cell that does not parse.
  double Price() const;

  /// The same cell, except that it reads 0 if it holds just `placeholder`.
  Cell ZeroIf(std::string_view placeholder) const {
    return {table_, line_, column_, Is(placeholder) ? "0" : text_};
  }

  template <class T>
  T Word(std::initializer_list<std::pair<std::string_view, T>> meanings, T otherwise) const {
    for (const auto& [word, meaning] : meanings) {
      if (Is(word)) return meaning;
    }
    return otherwise;
  }

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  template <class Number>
  Number Require(std::optional<Number> number) const;
  template <class Number>
  [[noreturn]] void FailOutside(Number number, Number least, Number most) const;

  std::string_view table_;
  int line_;
  int column_;
  std::string_view text_;
};

/// Tab-separated text, cut once at line feeds and tabs and at nothing else. Lines and columns count
/// from 0, and line 0 is the header.
class Table {
 public:
  /// Throws TableDataError when there is no such resource.
  static Table Load(std::string_view resource);

  Table(std::string_view name, std::string_view text);

  int LineCount() const { return static_cast<int>(lines_.size()); }
  int CellCount(int line) const;
  Cell At(int line, int column) const;

  /// The first line below the header that holds `key` in `column`.
  std::optional<int> FindLine(int column, std::string_view key) const;
  int CountLines(int column, std::string_view key) const;

  /// For tables that give each id a block of lines, one for each upgrade level. An id that no line
  /// holds gives the header.
  int LineOfLevel(int idColumn, int id, int level) const;

 private:
  std::string name_;
  std::vector<std::vector<std::string>> lines_;
};

/// The base of a table's class, which names its `kResource`. The table is loaded on first use and
/// kept; a load that fails is tried again by the next use.
template <class Data>
class TableData {
 public:
  static void Initialize() {
    if (!table_) ForcedInitialize();
  }
  static void ForcedInitialize() { table_ = Data::Load(); }

  static const Table& Rows() {
    Initialize();
    return *table_;
  }

 protected:
  static Table Load() { return Table::Load(Data::kResource); }

 private:
  static inline std::optional<Table> table_;
};

}  // namespace game
