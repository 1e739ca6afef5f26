#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/widgets/text.h"

namespace engine {

/// One choice among several texts. Whoever draws the list of them sets the value.
class Dropdown : public Component {
 public:
  std::vector<std::string> options;
  /// Shows the chosen one.
  Ref<Text> caption;
  using Needs = engine::Needs<&Dropdown::caption>;

  int Value() const { return value_; }
  const std::string& SelectedText() const { return options.at(value_); }

  /// An index that is out of range chooses the first.
  void SetValue(int index) {
    value_ = index >= 0 && index < std::ssize(options) ? index : 0;
    caption->text = SelectedText();
  }

 private:
  int value_ = 0;
};

}  // namespace engine
