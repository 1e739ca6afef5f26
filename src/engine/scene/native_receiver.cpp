/*
 * Hands each native message to the first receiver component of the active object it names.
 */
#include "engine/scene/native_receiver.h"

#include "engine/core/failure.h"
#include "engine/scene/scene.h"
#include "platform/native_messages.h"

namespace engine {

void DeliverNativeMessages() {
  for (const platform::NativeMessage& message : platform::TakeNativeMessages()) {
    const Ref<GameObject> object = FindObject(message.object);
    INativeReceiver* receiver = object ? object->Get<INativeReceiver>().Get() : nullptr;
    // Also taken when the object exists but has no receiver; later messages still go out.
    if (!receiver) continue;
    Guarded(typeid(*receiver), [&] { receiver->OnNativeMessage(message.method, message.text); });
  }
}

}  // namespace engine
