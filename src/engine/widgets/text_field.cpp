/*
 * Collects typed bytes in value_ and rewrites the label from it in every Update. Append and
 * EraseLast take single bytes but keep UTF-8 characters whole.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

/// The hidden caret is a no-break space, so that the lines wrap alike while it blinks.
constexpr const char* kCaret = "_";
constexpr const char* kHiddenCaret = "\u00a0";

bool BeginsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace

void TextField::Update() {
  for (const char byte : input::TypedText()) byte == '\b' ? EraseLast() : Append(byte);

  const bool showsCaret = std::fmod(time::RealNow(), 1) < 0.6;
  label->text = WithLongWordsBroken() + (showsCaret ? kCaret : kHiddenCaret);
  if (placeholder) placeholder->SetActive(value_.empty());
}

void TextField::Append(char byte) {
  // The cast matters where char is signed: UTF-8 bytes from 0x80 up would count as negative and
  // turn into blanks.
  if (uint8_t(byte) < ' ') byte = ' ';
  // Decided at a character's first byte and kept for the rest, so that none is stored in part.
  if (BeginsCharacter(byte)) isFull_ = std::ranges::count_if(value_, BeginsCharacter) >= maxLength;
  if (isFull_ || (byte == ' ' && value_.empty())) return;
  value_ += byte;
}

void TextField::EraseLast() {
  while (!value_.empty() && !BeginsCharacter(value_.back())) value_.pop_back();
  if (!value_.empty()) value_.pop_back();
}

std::string TextField::WithLongWordsBroken() const {
  std::string broken;
  int wordLength = 0;
  for (const char byte : value_) {
    if (byte == ' ') {
      wordLength = 0;
    } else if (BeginsCharacter(byte) && ++wordLength > longestWord) {
      // With a longestWord of 3, abcdefg comes out as abc, def and g.
      broken += '\n';
      wordLength = 1;
    }
    broken += byte;
  }
  return broken;
}

}  // namespace engine
