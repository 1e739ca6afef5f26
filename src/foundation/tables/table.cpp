/*
 * Turns a tab-separated text into lines of cells and reads numbers out of them strictly. Table::At
 * hands out a Cell that carries its table, line and column along with its text. The Cell's readers
 * go through Parse, and what is malformed or out of range ends in Fail, whose TableDataError names
 * that place. Price is the lenient one.
 */
#include "foundation/tables/table.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "foundation/saturating.h"
#include "platform/resources.h"

namespace game {
namespace {

// Keeps empty pieces, so that an empty cell does not shift the columns after it: "a\t\tb" gives
// three pieces. An empty text gives one empty piece, never none.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes "inf" and "nan", which no table may hold, and does not take a plus sign.
  const size_t signLength = text.starts_with('+') || text.starts_with('-');
  // The first digit or point must come right after the optional sign. In "+-5" the sign length is
  // 1 but the digit is at 2, so it is refused; otherwise dropping the plus would leave a valid -5.
  if (text.find_first_of(".0123456789") != signLength) return std::nullopt;
  if (text.starts_with('+')) text.remove_prefix(1);

  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text has to be used up, so "12a" is refused, and so is "3.5" read as an int. A
  // number too large for its type sets `error`.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

template <class Number>
Number Cell::Require(std::optional<Number> number) const {
  if (!number) Fail(fmt::format("\"{}\" is not a number of the kind expected", Trim(text_)));
  return *number;
}

int Cell::Int() const { return Require(Parse<int>(text_)); }

int Cell::Amount() const {
  const int amount = Int();
  if (amount < 0) Fail(fmt::format("{} makes no sense below 0", amount));
  return amount;
}

int Cell::PositiveInt() const {
  const int number = Int();
  if (number <= 0) Fail(fmt::format("{} makes no sense here: it must be above 0", number));
  return number;
}

float Cell::PositiveDecimal() const {
  const float number = Decimal();
  if (!(number > 0)) Fail(fmt::format("{} makes no sense here: it must be above 0", number));
  return number;
}

float Cell::DecimalAmount() const {
  const float number = Decimal();
  if (number < 0) Fail(fmt::format("{} makes no sense below 0", number));
  return number;
}

int Cell::IntIn(int least, int most) const {
  const int number = Int();
  if (number < least || number > most) FailOutside(number, least, most);
  return number;
}

float Cell::DecimalIn(float least, float most) const {
  const float number = Decimal();
  if (!(number >= least && number <= most)) FailOutside(number, least, most);
  return number;
}

// Reads "30,20" as 30. With no comma, find gives npos and substr takes the whole text.
int Cell::FirstListItem() const { return Require(Parse<int>(text_.substr(0, text_.find(',')))); }

// A comma counts as the decimal point, as from_chars knows only the point: "0,25" gives 0.25.
// "1,234.5" throws, since it ends up with two points.
float Cell::Decimal() const {
  std::string text = Text();
  std::ranges::replace(text, ',', '.');
  return Require(Parse<float>(text));
}

// Leaves commas alone, so "0,25" throws here.
float Cell::PointDecimal() const { return Require(Parse<float>(text_)); }

// Here a comma separates thousands and is dropped: "1,299.99" gives 1299.99. Text that is no
// number gives 0 and does not throw.
double Cell::Price() const {
  std::string text = Text();
  std::erase(text, ',');
  return Parse<double>(text).value_or(0);
}

template <class Number>
void Cell::FailOutside(Number number, Number least, Number most) const {
  Fail(fmt::format("{} makes no sense here: it must be from {} to {}", number, least, most));
}

// Always throws, so the checks above need no return after calling it.
void Cell::Fail(std::string_view problem) const {
  throw TableDataError(fmt::format("{}, line {}, column {}: {}", table_, line_, column_, problem));
}

Table Table::Load(std::string_view resource) {
  const auto text = platform::Resources::LoadText(resource);
  if (!text) throw TableDataError(fmt::format("{}: the table is missing", resource));
  return {resource, *text};
}

Table::Table(std::string_view name, std::string_view text) : name_(name) {
  for (const std::string& line : Split(text, '\n')) lines_.push_back(Split(line, '\t'));
}

// Gives 0 for a line outside the table, which lets At check line and column with one comparison.
int Table::CellCount(int line) const {
  return line >= 0 && line < LineCount() ? static_cast<int>(lines_[line].size()) : 0;
}

// Split leaves at least one cell in every line, so a count of 0 can only mean that the line does
// not exist.
Cell Table::At(int line, int column) const {
  if (column < 0 || column >= CellCount(line)) {
    Cell(name_, line, column, {}).Fail(CellCount(line) ? "no such cell" : "no such line");
  }
  return {name_, line, column, lines_[line][column]};
}

// Starts at 1 to pass over the header, and the first match wins. At throws if a line on the way is
// too short to have the column.
std::optional<int> Table::FindLine(int column, std::string_view key) const {
  for (int line = 1; line < LineCount(); ++line) {
    if (At(line, column).Is(key)) return line;
  }
  return std::nullopt;
}

int Table::CountLines(int column, std::string_view key) const {
  int count = 0;
  for (int line = 1; line < LineCount(); ++line) count += At(line, column).Is(key);
  return count;
}

int Table::LineOfLevel(int idColumn, int id, int level) const {
  const std::optional<int> first = FindLine(idColumn, std::to_string(id));
  return first ? SaturatingAdd(*first, level) : 0;
}

}  // namespace game
