#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace engine {

/// A class's name without its namespace.
std::string ClassName(const std::type_info& type);

/// Says on stderr that a callback of the class `where` was abandoned, and counts it.
void ReportFailure(const std::type_info& where, const std::exception& error);
/// Says on stderr, in that one line, what is wrong with something that the game goes on without,
/// and counts it as a failure.
void ReportFault(std::string line);

/// Runs `callback`. One that throws is abandoned and reported, and the game goes on.
template <class Callback>
void Guarded(const std::type_info& where, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    ReportFailure(where, error);
  }
}

int FailureCount();
const std::string& LastFailure();
void ForgetFailures();

}  // namespace engine
