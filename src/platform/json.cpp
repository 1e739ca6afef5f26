/*
 * Wraps the JSON library so that reading gives nothing on bad input and writing copes with broken
 * text. The depth is checked on the raw text, before the parser builds anything.
 */
#include "platform/json.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

bool IsNestedTooDeeply(std::string_view text) {
  int depth = 0;
  bool inString = false;
  // Stops at the 65th open bracket. Whether brackets match is left to the parser.
  for (size_t i = 0; i < text.size() && depth <= kMaxJsonDepth; ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that \" does not end the string.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return depth > kMaxJsonDepth;
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text) {
  if (IsNestedTooDeeply(text)) return std::nullopt;
  auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) return std::nullopt;
  return std::make_optional(std::move(document));
}

std::string WriteJson(const nlohmann::json& document, JsonLayout layout) {
  const int indent = layout == JsonLayout::Indented ? 2 : -1;
  return document.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
