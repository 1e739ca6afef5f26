/*
 * Turns one line of a script into a call of a named command, and the outcome into a JSON answer.
 * RunLine splits the line, finds the first word in a table that is filled once, and passes the
 * rest on as Words. A standard exception from the lookup or the command becomes an answer with ok
 * false and its message.
 */
#include "tools/playtest/driver/command.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace playtest {
namespace {

Commands AllCommands() {
  Commands commands;
  AddInputCommands(commands);
  AddReadingCommands(commands);
  AddMonkeyCommands(commands);
  AddOutputCommands(commands);
  AddCampaignCommand(commands);
  AddFightCommand(commands);
  AddMissionCommand(commands);
  AddTutorialCommand(commands);
  return commands;
}

std::vector<std::string> Split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  // A # starts a comment only where a word would begin, so a#b stays whole. Quotes keep spaces
  // within a word.
  for (std::string word; (in >> std::ws).good() && in.peek() != '#';) {
    in >> std::quoted(word);
    words.push_back(word);
  }
  return words;
}

template <class Value>
std::optional<Value> Parse(const std::string& text) {
  Value value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: 1.5 is no int, as reading stops at the point. The finite
  // check refuses inf and nan, which from_chars accepts.
  if (error != std::errc() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

const std::string& Words::Text(size_t index) const {
  if (!Has(index)) throw std::invalid_argument("the command needs more words");
  return words_[index];
}

double Words::Number(size_t index) const {
  if (const auto number = Parse<double>(Text(index))) return *number;
  throw std::invalid_argument('"' + Text(index) + "\" is not a number");
}

int Words::Integer(size_t index) const {
  if (const auto integer = Parse<int>(Text(index))) return *integer;
  throw std::invalid_argument('"' + Text(index) + "\" is not a whole number");
}

bool Words::IsInteger(size_t index) const { return Parse<int>(Text(index)).has_value(); }

Answer RunLine(Session& session, const std::string& line) {
  static const Commands commands = AllCommands();
  const std::vector<std::string> words = Split(line);
  if (words.empty()) return nullptr;
  try {
    const Command command = Words(words).OneOf(0, commands);
    const Answer fields = command(session, Words({words.begin() + 1, words.end()}));
    session.ThrowIfFailed();
    Answer answer{{"ok", true}};
    // A command without fields to give may return null, and then ok stands alone.
    if (fields.is_object()) answer.update(fields);
    return answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace playtest
