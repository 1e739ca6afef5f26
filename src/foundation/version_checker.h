#pragma once

namespace game {

class VersionChecker {
 public:
  /// The installed app's version code, as its native plug-in reports it.
  static int GetBundleVersionCode();
};

}  // namespace game
