#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/playtest/driver/session.h"

namespace playtest {

using Answer = nlohmann::ordered_json;

/// The words after a command's name. Reading one that is missing or malformed throws.
class Words {
 public:
  explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}

  bool Has(size_t index) const { return index < words_.size(); }
  const std::string& Text(size_t index) const;
  double Number(size_t index) const;
  double NumberOr(size_t index, double fallback) const {
    return Has(index) ? Number(index) : fallback;
  }
  int Integer(size_t index) const;
  bool IsInteger(size_t index) const;

  template <class Value>
  Value OneOf(size_t index, const std::map<std::string, Value>& choices) const {
    const auto found = choices.find(Text(index));
    if (found == choices.end()) throw std::invalid_argument("unknown word \"" + Text(index) + '"');
    return found->second;
  }

 private:
  std::vector<std::string> words_;
};

/// Returns the fields of its answer, or throws to say that it is not ok.
using Command = std::function<Answer(Session&, const Words&)>;
using Commands = std::map<std::string, Command>;

// Each group of commands has a file of its own.
void AddInputCommands(Commands& commands);
void AddReadingCommands(Commands& commands);
void AddMonkeyCommands(Commands& commands);
void AddOutputCommands(Commands& commands);
void AddCampaignCommand(Commands& commands);
void AddFightCommand(Commands& commands);
void AddMissionCommand(Commands& commands);
void AddTutorialCommand(Commands& commands);

/// Runs one line of a script. The answer is null for a line without a command.
Answer RunLine(Session& session, const std::string& line);

}  // namespace playtest
