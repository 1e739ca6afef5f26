/*
 * Counts failures and prints them to stderr, where a repeat of the latest one is counted but not
 * printed.
 */
#include "engine/core/failure.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fmt/format.h>

namespace engine {
namespace {

int failureCount = 0;
std::string lastFailure;

void Count(std::string failure, std::string_view saying) {
  ++failureCount;
  // A broken update fails again in every frame; once is enough to read.
  if (failure != lastFailure) fmt::print(stderr, "{}{}\n", saying, failure);
  lastFailure = std::move(failure);
}

}  // namespace

std::string ClassName(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free; when it returns null, the raw name is
  // used.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Searches back from the first '<', so scopes inside template arguments don't count:
  // "a::B<c::D>" gives "B<c::D>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ReportFailure(const std::type_info& where, const std::exception& error) {
  Count(fmt::format("{}: {}", ClassName(where), error.what()), "Callback failed in ");
}

void ReportFault(std::string line) { Count(std::move(line), ""); }

int FailureCount() { return failureCount; }

const std::string& LastFailure() { return lastFailure; }

// Emptying the last failure also lets the same one print again.
void ForgetFailures() {
  failureCount = 0;
  lastFailure.clear();
}

}  // namespace engine
