#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/options.h"
#include "platform/files.h"

namespace support {

using Settings = std::map<std::string, std::string>;

/// Complete settings under which the rating prompt is due in the menu, with `changes` laid over
/// them.
Settings RaterSettings(const Settings& changes = {});

/// A folder of resources in which `changes` are laid over the built-in parameters.
class ParameterOverlay {
 public:
  /// The keys in `removed` are left out.
  explicit ParameterOverlay(const Settings& changes, const std::vector<std::string>& removed = {});

  const std::filesystem::path& Path() const { return folder_.Path(); }
  /// For a playthrough with these resources and a network.
  host::Options OnlineOptions() const;

 private:
  platform::TemporaryFolder folder_;
};

}  // namespace support
