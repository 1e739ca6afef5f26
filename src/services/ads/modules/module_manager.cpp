/*
 * Keeps a table of classes by name and makes objects from it, so that callers need not link to a
 * module's types. Modules must register first; InitModule then creates the one instance that
 * RunMethod works on and GetModuleIAdSetter hands out as an ad source.
 */
#include "services/ads/modules/module_manager.h"

#include "services/common/logger.h"

namespace Zanth::Ads::Internal {
namespace {

constexpr const char* kLogTag = "[ZanthAdsModuleManager] ";

// Built on first use, so a module may register while static objects are still being initialised.
std::map<std::string, ModuleClass>& Classes() {
  static std::map<std::string, ModuleClass> classes;
  return classes;
}

template <class Value>
const Value* Lookup(const std::map<std::string, Value>& all, const std::string& name) {
  const auto found = all.find(name);
  return found == all.end() ? nullptr : &found->second;
}

}  // namespace

// A second registration under the same name replaces the first.
void ModuleManager::Register(std::string className, ModuleClass moduleClass) {
  Classes()[std::move(className)] = std::move(moduleClass);
}

bool ModuleManager::InitModule(const std::string& moduleManagerClassName) {
  const auto instance = GetClass(moduleManagerClassName);
  if (!instance) {
    Logger::LogError(kLogTag, "Init of module: " + moduleManagerClassName + " failed.");
    return false;
  }
  classInstance_ = instance;
  // Shares ownership with classInstance_, so the module lives as long as either pointer is held.
  adSetter_ = As<IAdSetter>(instance);
  Logger::Log(kLogTag, "Init of module: " + moduleManagerClassName + " success.");
  return true;
}

void ModuleManager::RunMethod(const std::string& className, const std::string& methodName,
                              ModuleClass::Parameters parameters) {
  const ModuleClass* found = Lookup(Classes(), className);
  if (!found) {
    return Logger::Log(kLogTag, "Type for class name " + className +
                                    " not found. Abortning invoke method " + methodName);
  }
  const auto* method = Lookup(found->methods, methodName);
  if (!method) {
    return Logger::Log(kLogTag, "Method " + methodName + " for class name " + className +
                                    " not found. Abortning invoke.");
  }
  // The method is found by className but runs on the loaded instance; no new object is made.
  if (!classInstance_) return Logger::Log(kLogTag, "Internal error while method run.");
  (*method)(*classInstance_, parameters);
}

// A class registered without a constructor function gives null, as an unknown one does.
std::shared_ptr<ModuleObject> ModuleManager::GetClass(const std::string& className) {
  const ModuleClass* found = Lookup(Classes(), className);
  return found && found->construct ? found->construct() : nullptr;
}

Multicast<>* ModuleManager::FindEvent(const std::string& className, const std::string& eventName) {
  const ModuleClass* found = Lookup(Classes(), className);
  const auto* event = found ? Lookup(found->events, eventName) : nullptr;
  return event ? *event : nullptr;
}

}  // namespace Zanth::Ads::Internal
