#pragma once

#include "platform/java_bridge.h"

namespace platform {

/// Gives the user's language and country from the environment: "de_AT.UTF-8" reads as "de-AT".
JavaMethods LocalePlugin();

}  // namespace platform
