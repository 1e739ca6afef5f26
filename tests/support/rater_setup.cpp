/*
 * Supplies the settings for a rater that is ready to show and writes changed parameters to a
 * folder that can overlay the built-in resources.
 */
#include "tests/support/rater_setup.h"

#include "services/params/parameter_manager.h"
#include "tools/playtest/driver/session.h"

namespace support {

Settings RaterSettings(const Settings& changes) {
  Settings settings = changes;
  // insert skips keys that are already there, so the caller's changes win: a session target of 1
  // stays 1, while the other targets become 0, which counters at 0 already meet.
  settings.insert({{"apprater_config_id", "test"},
                   {"apprater_cond_gamesession", "0"},
                   {"apprater_cond_game_counter", "0"},
                   {"apprater_cond_minimum_game_balance", "0"},
                   {"apprater_cond_minimum_win_in_row", "0"},
                   {"apprater_trigger", "show_apprater_2"},
                   {"apprater_enabled", "true"},
                   {"apprater_config_url", "http://127.0.0.1:1/unused"},
                   {"apprater_link", "https://store.invalid/corbask"}});
  return settings;
}

ParameterOverlay::ParameterOverlay(const Settings& changes,
                                   const std::vector<std::string>& removed) {
  auto config = Zanth::ProjectPluginParameters::ParameterManager::LoadConfig().value();
  for (const auto& [key, value] : changes) config.parameters[key] = value;
  // Removal comes last, so a key that is both changed and removed ends up absent.
  for (const std::string& key : removed) config.parameters.erase(key);
  platform::WriteFile(Path() / "project-plugin-params-config-android.json", config.ToJson());
}

host::Options ParameterOverlay::OnlineOptions() const {
  host::Options options = playtest::DefaultOptions();
  options.resources = Path();
  options.network = platform::Reachability::Wifi;
  return options;
}

}  // namespace support
