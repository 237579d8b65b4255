/*
 * Routes a text message to handlers by object name and method name. SendMessage finds the object
 * and offers the message to its receiver components, and ReceiveMessage looks up the handler and
 * runs it under the guard.
 */
#include "platform/outside/SceneMessages.h"

#include "platform/CallGuard.h"
#include "platform/device/Log.h"
#include "platform/scene/Scene.h"

namespace platform {

bool MessageReceiver::ReceiveMessage(const std::string& method, const std::string& text) {
  for (const auto& [name, handler] : handlers_) {
    if (name == method) {
      // A handler that fails inside the guard still counts as having taken the message.
      RunGuarded([&] { return "Message " + method; }, [&, &call = handler] { call(text); });
      return true;
    }
  }
  return false;
}

void MessageReceiver::RegisterMessage(std::string method,
                                      std::function<void(const std::string&)> handler) {
  for (auto& [name, existing] : handlers_) {
    // A name has one handler at most; registering it again replaces the earlier one.
    if (name == method) {
      existing = std::move(handler);
      return;
    }
  }
  handlers_.emplace_back(std::move(method), std::move(handler));
}

bool SendMessage(Scene& scene, const SceneMessage& message) {
  GameObject* target = scene.Find(message.objectName);
  if (!target) {
    Log::Warning("SendMessage " + message.method + ": no active object named \"" +
                 message.objectName + "\"");
    return false;
  }
  // A handler may add or remove components; take the receivers first.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : target->components()) {
    if (!component->destroying() && dynamic_cast<MessageReceiver*>(component.get())) {
      receivers.emplace_back(component.get());
    }
  }
  bool received = false;
  for (const Ref<Component>& receiver : receivers) {
    // An earlier handler may have destroyed this component since the list was made.
    if (Component* component = receiver.get(); component && !component->destroying()) {
      // The call stands on the right of |=, so later receivers get the message even after one has
      // taken it.
      received |=
          dynamic_cast<MessageReceiver*>(component)->ReceiveMessage(message.method, message.text);
    }
  }
  if (!received) {
    Log::Warning("SendMessage " + message.method + " has no receiver on \"" + message.objectName +
                 "\"");
  }
  return received;
}

}  // namespace platform
