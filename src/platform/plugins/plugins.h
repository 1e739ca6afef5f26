#pragma once

#include <map>
#include <string>

#include "platform/java_bridge.h"

namespace platform {

using JavaClasses = std::map<std::string, JavaMethods>;

/// Our stand-ins for the phone's native plug-ins, by the names of their Java classes.
JavaClasses StandInClasses();

}  // namespace platform
