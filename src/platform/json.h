#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// Copying, comparing and writing a document recurse, so its depth is bounded when it is read.
inline constexpr int kMaxJsonDepth = 64;

/// Reads a document from anywhere, however hostile. Gives nothing for one that is malformed or
/// nested too deeply. Include <nlohmann/json.hpp> to use the result.
std::optional<nlohmann::json> ParseJson(std::string_view text);

enum class JsonLayout { Compact, Indented };

/// Bytes that are not UTF-8 are replaced, never thrown at.
std::string WriteJson(const nlohmann::json& document, JsonLayout layout = JsonLayout::Compact);

}  // namespace platform
