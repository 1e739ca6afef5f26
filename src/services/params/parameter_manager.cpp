/*
 * Loads the settings document of the current platform and answers typed lookups in it. The first
 * call of Instance builds the manager, whose currentConfig_ initializer runs LoadConfig; later
 * calls share that constant object. GetBool and GetInt both go through GetText, so a missing key
 * reaches them as empty text.
 */
#include "services/params/parameter_manager.h"

#include "platform/resources.h"
#include "services/common/json_records.h"
#include "services/common/text.h"

namespace Zanth::ProjectPluginParameters {

using platform::Resources;

ParameterConfig ParameterConfig::FromJson(std::string_view json) {
  return JsonRecords::Read<ParameterConfig>(json);
}

std::string ParameterConfig::ToJson() const { return JsonRecords::Write(*this, /*indented=*/true); }

std::optional<std::string> ParameterConfig::Get(std::string_view key) const {
  // The map's transparent std::less<> allows a lookup by string_view without building a string.
  const auto found = parameters.find(key);
  if (found == parameters.end()) return std::nullopt;
  return found->second;
}

Parameters ParameterConfig::GetAll(const KeyTest& passes) const {
  Parameters chosen;
  for (const auto& entry : parameters) {
    // Calling an empty std::function would throw, so it is tested first.
    if (passes && passes(entry.first)) chosen.insert(entry);
  }
  return chosen;
}

std::string ParameterConfig::GetDebugString() const {
  std::string report;
  for (const auto& [key, value] : parameters) report += "\t" + key + ": " + value + "\n";
  return report;
}

const ParameterManager& ParameterManager::Instance() { return EnsureInstance(); }

const ParameterManager& ParameterManager::EnsureInstance() {
  static const ParameterManager instance;
  return instance;
}

std::string ParameterManager::GetCurrentPlatformString() {
  return Resources::LoadText(ResourceCurrentPlatformPath).value_or("");
}

std::optional<ParameterConfig> ParameterManager::LoadConfig() {
  // The platform text is the path's suffix: "abc" gives "project-plugin-params-config-abc".
  const auto text =
      Resources::LoadText(std::string(ResourceConfigPath) + GetCurrentPlatformString());
  return text ? JsonRecords::TryRead<ParameterConfig>(*text) : std::nullopt;
}

bool ParameterManager::GetBool(std::string_view key) const {
  const std::string value = GetText(key);
  // Case matters: "True", "yes" and "1" are all false.
  return value == "YES" || value == "true";
}

int ParameterManager::GetInt(std::string_view key) const {
  return ParseInt(GetText(key)).value_or(0);
}

}  // namespace Zanth::ProjectPluginParameters
