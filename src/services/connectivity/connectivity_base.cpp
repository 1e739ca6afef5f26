/*
 * Connects the plug-in's messages to the component: a native message fires the receiver's static
 * event, which the component passes on through its own.
 */
#include "services/connectivity/connectivity_base.h"

#include "engine/scene/scene.h"

namespace Zanth::Connectivity::Internal {

void NetworkStateReceiver::OnNativeMessage(const std::string& method, const std::string& text) {
  if (method == "NetworkStateChange") NetworkStateChange(text);
}

void ConnectivityBase::InitInternal() {
  if (!engine::Find<NetworkStateReceiver>()) {
    Owner()->AddChild("NetworkStateReceiver")->Add<NetworkStateReceiver>();
  }
  auto& changes = NetworkStateReceiver::onNetworkStateChangeEvent;
  // Leaving first keeps a repeated InitInternal from delivering each change twice.
  changes.Unsubscribe(this);
  changes.Subscribe(this, &ConnectivityBase::OnNetworkStateChanged);
  connectivity->Init();
}

}  // namespace Zanth::Connectivity::Internal
