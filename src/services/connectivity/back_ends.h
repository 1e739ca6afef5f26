/*
 * Puts several sources of network state behind one interface, so that the caller can hold any of
 * them by a base pointer. The Android setter forwards to the Java plug-in, the iOS one to a plain
 * online check, and the built-in one asks the platform layer which link is in use. Setup and
 * change reports are optional steps with empty defaults, whereas the four questions must be
 * answered by each implementation.
 */
#pragma once

#include "platform/system.h"

namespace Zanth::Connectivity::Internal {

/// One system's answers about the network.
class IConnectivitySetter {
 public:
  // Owners delete implementations through this base, which requires a virtual destructor.
  virtual ~IConnectivitySetter() = default;

  virtual void Init() {}
  virtual bool IsConnected() const = 0;
  virtual bool IsConnectedWifi() const = 0;
  virtual bool IsConnectedMobile() const = 0;
  virtual bool IsConnectedFast() const = 0;
  /// Stop and start the reports of changes, where the system makes any.
  virtual void Deregister() {}
  virtual void Register() {}
};

/// The native plug-in. Whichever call comes first binds it.
class ConnectivityAndroid {
 public:
  // Needed beforehand only to choose the moment of binding; the other calls bind on demand.
  static void Init();
  static bool IsConnected();
  static bool IsConnectedWifi();
  static bool IsConnectedMobile();
  static bool IsConnectedFast();
  static void Register();
  static void Deregister();
};

/// Knows only whether the network is reachable at all.
class ConnectivityIos {
 public:
  /// There is nothing to bind.
  static void init() {}
  static bool isConnected() { return platform::System::IsOnline(); }
  // The three narrower questions repeat the general answer, so a device on Wi-Fi also reports a
  // mobile link. Callers cannot tell links apart here.
  static bool isConnectedWifi() { return isConnected(); }
  static bool isConnectedMobile() { return isConnected(); }
  static bool isConnectedFast() { return isConnected(); }
};

// Holds no state of its own: the binding is static, so several instances share it.
class ConnectivitySetterAndroid : public IConnectivitySetter {
 public:
  void Init() override { ConnectivityAndroid::Init(); }
  bool IsConnected() const override { return ConnectivityAndroid::IsConnected(); }
  bool IsConnectedWifi() const override { return ConnectivityAndroid::IsConnectedWifi(); }
  bool IsConnectedMobile() const override { return ConnectivityAndroid::IsConnectedMobile(); }
  bool IsConnectedFast() const override { return ConnectivityAndroid::IsConnectedFast(); }
  void Deregister() override { ConnectivityAndroid::Deregister(); }
  void Register() override { ConnectivityAndroid::Register(); }
};

// Inherits the empty Init, Register and Deregister, so asking it to start reports has no effect.
class ConnectivitySetterIos : public IConnectivitySetter {
 public:
  bool IsConnected() const override { return ConnectivityIos::isConnected(); }
  bool IsConnectedWifi() const override { return ConnectivityIos::isConnectedWifi(); }
  bool IsConnectedMobile() const override { return ConnectivityIos::isConnectedMobile(); }
  bool IsConnectedFast() const override { return ConnectivityIos::isConnectedFast(); }
};

class ConnectivitySetterBuiltin : public IConnectivitySetter {
 public:
  bool IsConnected() const override { return platform::System::IsOnline(); }
  bool IsConnectedWifi() const override { return IsOver(platform::Reachability::Wifi); }
  bool IsConnectedMobile() const override { return IsOver(platform::Reachability::Carrier); }
  bool IsConnectedFast() const override { return IsConnectedMobile(); }

 private:
  // The link is compared for equality, so for a given state at most one of Wi-Fi and mobile is
  // true.
  static bool IsOver(platform::Reachability link) {
    return platform::System::InternetReachability() == link;
  }
};

}  // namespace Zanth::Connectivity::Internal
