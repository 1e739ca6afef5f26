#include "platform/java_bridge.h"

#include <fmt/format.h>

#include "platform/plugins/plugins.h"
#include "platform/system.h"

namespace platform {
namespace {

JavaClasses& Classes() {
  static JavaClasses classes = StandInClasses();
  return classes;
}

}  // namespace

const JavaValue& JavaObject::Field(std::string_view field) const {
  const auto found = fields_.find(field);
  if (found == fields_.end()) throw JavaError(fmt::format("{} has no {}", className_, field));
  return found->second;
}

bool JavaClass::IsBridgeAvailable() {
  return System::PresentsAs() == OperatingSystem::Android && !System::IsEditor();
}

void JavaClass::Define(std::string name, JavaMethods staticMethods) {
  // A JavaClass holds just its name, so those already made use the new methods from their next
  // call on.
  Classes()[std::move(name)] = std::move(staticMethods);
}

JavaClass::JavaClass(std::string name) : name_(std::move(name)) {
  if (!Classes().contains(name_)) throw JavaError("There is no Java class " + name_);
}

JavaValue JavaClass::Call(std::string_view method, JavaArguments arguments) const {
  // The constructor has checked the name and classes are never removed, so this finds it.
  const JavaMethods& methods = Classes().at(name_);
  const auto found = methods.find(method);
  if (found == methods.end()) throw JavaError(fmt::format("{} has no {}", name_, method));
  return found->second(arguments);
}

}  // namespace platform
