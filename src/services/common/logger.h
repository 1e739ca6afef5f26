#pragma once

#include <string_view>

namespace Zanth {

/// Where the services report, each under its own tag. The game keeps no log, so nothing is printed.
class Logger {
 public:
  static void Log(std::string_view /*tag*/, std::string_view /*message*/) {}
  static void LogWarning(std::string_view /*tag*/, std::string_view /*message*/) {}
  static void LogError(std::string_view /*tag*/, std::string_view /*message*/) {}
};

}  // namespace Zanth
