#include "platform/plugins/plugins.h"

namespace platform {
namespace {

/// Goes up by one with every release.
constexpr int kVersionCode = 1;

JavaMethods VersionCodePlugin() {
  return {{"getVersionCode", [](JavaArguments) { return kVersionCode; }}};
}

}  // namespace

JavaClasses StandInClasses() {
  return {
      {"com.zanthworks.versioncodechecker.VellPlugin", VersionCodePlugin()},
  };
}

}  // namespace platform
