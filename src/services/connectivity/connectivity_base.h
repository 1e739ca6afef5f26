/*
 * Offers network questions and change notices as a component, with the actual answers coming from
 * a replaceable back end. Questions go straight to that back end on each call and nothing is
 * cached. Changes arrive as text at the receiver, become a bool on its static event, and are fired
 * again on each subscribed component's own event.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/native_receiver.h"
#include "services/connectivity/back_ends.h"

namespace Zanth::Connectivity::Internal {

/// Turns the plug-in's messages into an event that says whether the device is connected.
class NetworkStateReceiver : public engine::Component, public engine::INativeReceiver {
 public:
  // Static, so listeners need not know which receiver object gets the message.
  static inline engine::Event<bool> onNetworkStateChangeEvent;

  void NetworkStateChange(const std::string& state) {
    // Only the exact text "1" means connected; any other text, even an empty one, counts as
    // disconnected.
    onNetworkStateChangeEvent.Fire(state == "1");
  }
  void OnNativeMessage(const std::string& method, const std::string& text) override;
};

/// Answers questions about the network, and tells of changes once InitInternal has been called.
class ConnectivityBase : public engine::Component {
 public:
  static constexpr std::string_view logTag = "[ConnectivityBase] ";

  engine::Event<bool> onNetworkStateChangeEvent;
  // Must not be null when a question is asked. A replacement belongs here before InitInternal,
  // which initializes whichever back end is held then.
  std::unique_ptr<IConnectivitySetter> connectivity = std::make_unique<ConnectivitySetterAndroid>();

  void InitInternal();

  bool IsConnected() const { return connectivity->IsConnected(); }
  bool IsConnectedWifi() const { return connectivity->IsConnectedWifi(); }
  bool IsConnectedMobile() const { return connectivity->IsConnectedMobile(); }
  bool IsConnectedFast() const { return connectivity->IsConnectedFast(); }
  void Register() { connectivity->Register(); }
  void Deregister() { connectivity->Deregister(); }

  // Change reports stop while the app is paused and start again on resume.
  void OnPause() override { Deregister(); }
  void OnResume() override { Register(); }

 private:
  void OnNetworkStateChanged(bool connected) { onNetworkStateChangeEvent.Fire(connected); }
};

}  // namespace Zanth::Connectivity::Internal
