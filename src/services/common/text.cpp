/*
 * Small text helpers that work byte by byte and ignore the locale, so bytes outside ASCII pass
 * through unchanged.
 */
#include "services/common/text.h"

#include <charconv>

namespace Zanth {
namespace {

// Shifts a letter by the distance between the alphabets: with 'A' and 'a', 'C' becomes 'c'.
std::string Recased(std::string text, char from, char to) {
  constexpr int kLetters = 26;
  for (char& c : text) {
    if (c >= from && c < from + kLetters) c = char(c - from + to);
  }
  return text;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string Lower(std::string text) { return Recased(std::move(text), 'A', 'a'); }

std::string Upper(std::string text) { return Recased(std::move(text), 'a', 'A'); }

std::optional<int> ParseInt(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes a minus but no plus, so the plus is dropped first. In "+-5" it stays, and the
  // parse fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Empty text, an overflow and leftovers as in "12a" all give nothing.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // Splitting "a,,b" at "," yields "a", "" and "b". The separator must not be empty, since each
  // round advances by its length.
  for (size_t end; (end = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

}  // namespace Zanth
