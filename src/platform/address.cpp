/*
 * Checks an address before it is opened, by its beginning and its characters, and escapes text
 * byte by byte for use inside one.
 */
#include "platform/address.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

namespace platform {

bool IsOpenableAddress(std::string_view address) {
  constexpr std::array<std::string_view, 4> kBeginnings = {"http://", "https://",
                                                           "mailto:", "market://"};
  const auto begins = [&](std::string_view beginning) {
    return std::ranges::equal(beginning, address.substr(0, beginning.size()),
                              [](char a, unsigned char b) { return a == std::tolower(b); });
  };
  const auto isBlankOrControl = [](unsigned char c) { return c == ' ' || std::iscntrl(c); };
  return std::ranges::any_of(kBeginnings, begins) &&
         std::ranges::none_of(address, isBlankOrControl);
}

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kPlain =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char c : text) {
    if (kPlain.find(c) != kPlain.npos) {
      encoded += c;
    } else {
      // The cast keeps a byte above 127 from being formatted as a negative number: "é" in UTF-8
      // becomes "%C3%A9".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace platform
