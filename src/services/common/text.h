#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zanth {

/// These change ASCII letters only.
std::string Lower(std::string text);
std::string Upper(std::string text);

/// A decimal integer, with an optional sign and white space around it.
std::optional<int> ParseInt(std::string_view text);

/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// A truth value as reports write it.
inline const char* Truth(bool value) { return value ? "True" : "False"; }

}  // namespace Zanth
