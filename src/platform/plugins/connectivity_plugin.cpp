/*
 * Each query from Java reads the present reachability through Look, which also compares it with
 * the last state noted and sends a message on a change while registered. Nothing here watches the
 * link by itself, so a change shows only when a method is called.
 */
#include "platform/plugins/connectivity_plugin.h"

#include <optional>

#include "platform/native_messages.h"
#include "platform/system.h"

namespace platform {
namespace {

bool isRegistered = false;
std::optional<bool> wasOnline;

Reachability Look() {
  const Reachability link = System::InternetReachability();
  // wasOnline keeps its value while unregistered, so registering again reports a change that came
  // in between.
  if (!isRegistered) return link;
  const bool isOnline = link != Reachability::None;
  // On the first registered look wasOnline is empty, so the state is compared with itself and
  // nothing is sent. Wifi to Carrier sends nothing either, as both are online.
  if (wasOnline.value_or(isOnline) != isOnline) {
    SendNativeMessage({"NetworkStateReceiver", "NetworkStateChange", isOnline ? "1" : "0"});
  }
  wasOnline = isOnline;
  return link;
}

JavaValue SetRegistered(bool registered) {
  isRegistered = registered;
  Look();
  return {};
}

}  // namespace

JavaMethods ConnectivityPlugin() {
  return {
      {"init", [](JavaArguments given) { return SetRegistered(JavaArgument<bool>(given, 0)); }},
      {"register", [](JavaArguments) { return SetRegistered(true); }},
      {"deregister", [](JavaArguments) { return SetRegistered(false); }},
      {"isConnected", [](JavaArguments) { return Look() != Reachability::None; }},
      {"isConnectedWifi", [](JavaArguments) { return Look() == Reachability::Wifi; }},
      {"isConnectedMobile", [](JavaArguments) { return Look() == Reachability::Carrier; }},
      {"isConnectedFast", [](JavaArguments) { return Look() == Reachability::Wifi; }},
  };
}

}  // namespace platform
