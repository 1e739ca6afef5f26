#pragma once

#include "platform/java_bridge.h"

namespace platform {

/// Answers from System's reachability. While it is registered, it sends a message whenever a call
/// finds that the connection has come or gone since the last one.
JavaMethods ConnectivityPlugin();

}  // namespace platform
