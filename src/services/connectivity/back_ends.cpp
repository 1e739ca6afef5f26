/*
 * Forwards each network question to static methods of a Java class, which is bound on first use
 * and then shared by all the calls here.
 */
#include "services/connectivity/back_ends.h"

#include <optional>

#include "platform/java_bridge.h"

namespace Zanth::Connectivity::Internal {
namespace {

// Empty until Init, so that nothing touches Java while static objects are being constructed.
std::optional<platform::JavaClass> javaClass;

const platform::JavaClass& Plugin() {
  if (!javaClass) ConnectivityAndroid::Init();
  return *javaClass;
}

}  // namespace

void ConnectivityAndroid::Init() {
  // Calling this again replaces the binding and runs the Java init once more.
  javaClass.emplace("com.zanthworks.connectivity.VellPlugin").CallStatic("init", true);
}

bool ConnectivityAndroid::IsConnected() { return Plugin().CallStatic<bool>("isConnected"); }

bool ConnectivityAndroid::IsConnectedWifi() { return Plugin().CallStatic<bool>("isConnectedWifi"); }

bool ConnectivityAndroid::IsConnectedMobile() {
  return Plugin().CallStatic<bool>("isConnectedMobile");
}

bool ConnectivityAndroid::IsConnectedFast() { return Plugin().CallStatic<bool>("isConnectedFast"); }

void ConnectivityAndroid::Register() { Plugin().CallStatic("register"); }

void ConnectivityAndroid::Deregister() { Plugin().CallStatic("deregister"); }

}  // namespace Zanth::Connectivity::Internal
