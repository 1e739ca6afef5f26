#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace engine {

class Text;

/// Takes whatever is typed while it is shown, as one paragraph, and writes it out with a caret.
class TextField : public Component {
 public:
  Ref<Text> label;
  using Needs = engine::Needs<&TextField::label>;
  /// Shown while nothing has been typed. It may be left empty.
  Ref<GameObject> placeholder;
  /// In characters.
  int maxLength = 200;
  /// A longer word is broken on the label, which would otherwise shrink to fit it.
  int longestWord = 30;

  /// UTF-8. It never begins with a blank.
  const std::string& Value() const { return value_; }

  void Update() override;

 private:
  void Append(char byte);
  void EraseLast();
  std::string WithLongWordsBroken() const;

  std::string value_;
  /// The character that is coming in, byte by byte, found no room.
  bool isFull_ = false;
};

}  // namespace engine
