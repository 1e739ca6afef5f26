/*
 * Reads the version code through a Java class handle, built once and then kept.
 */
#include "foundation/version_checker.h"

#include "platform/java_bridge.h"

namespace game {

int VersionChecker::GetBundleVersionCode() {
  static const platform::JavaClass plugin("com.zanthworks.versioncodechecker.VellPlugin");
  return plugin.CallStatic<int>("getVersionCode");
}

}  // namespace game
