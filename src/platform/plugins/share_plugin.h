#pragma once

#include "platform/java_bridge.h"

namespace platform {

/// Stands in for the phone's share sheet. A message with a recipient opens the mail app, and any
/// other goes on the clipboard.
JavaMethods ShareIntentPlugin();

}  // namespace platform
