#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Whether the game may hand `address` to another app: http, https, mailto or market, with no
/// blank or control character in it.
bool IsOpenableAddress(std::string_view address);

/// Makes `text` safe as one part of an address.
std::string PercentEncode(std::string_view text);

}  // namespace platform
