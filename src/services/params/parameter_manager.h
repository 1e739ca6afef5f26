#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Zanth::ProjectPluginParameters {

using Parameters = std::map<std::string, std::string, std::less<>>;
using KeyTest = std::function<bool(const std::string& key)>;

/// One platform's document of settings.
struct ParameterConfig {
  Parameters parameters;

  /// Throws DocumentError.
  static ParameterConfig FromJson(std::string_view json);
  std::string ToJson() const;

  std::optional<std::string> Get(std::string_view key) const;
  /// With no test, nothing passes.
  Parameters GetAll(const KeyTest& passes) const;
  void SetParams(Parameters replacement) { parameters = std::move(replacement); }
  std::string GetDebugString() const;

  static void Members(auto& self, auto visit) { visit("parameters", self.parameters); }
};

/// The settings built into the game: identifiers, addresses and first values. They are read once,
/// on first use. Without a readable document, no key has a value.
class ParameterManager {
 public:
  static constexpr std::string_view ResourceCurrentPlatformPath = "project-plugin-params-current";
  static constexpr std::string_view ResourceConfigPath = "project-plugin-params-config-";

  static const ParameterManager& Instance();
  static std::string GetCurrentPlatformString();
  static std::optional<ParameterConfig> LoadConfig();

  std::optional<std::string> Get(std::string_view key) const { return currentConfig_.Get(key); }
  /// Empty for a missing key.
  std::string GetText(std::string_view key) const { return Get(key).value_or(""); }
  /// True only for "YES" and "true".
  bool GetBool(std::string_view key) const;
  /// 0 for what is not a number.
  int GetInt(std::string_view key) const;
  Parameters GetAll(const KeyTest& passes) const { return currentConfig_.GetAll(passes); }

 private:
  ParameterManager() = default;
  /// Makes the one manager on the first call, which reads the document.
  static const ParameterManager& EnsureInstance();

  ParameterConfig currentConfig_ = LoadConfig().value_or(ParameterConfig());
};

}  // namespace Zanth::ProjectPluginParameters
