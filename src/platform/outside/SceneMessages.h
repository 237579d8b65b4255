#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Scene;

// A message from outside the game to an operation of a named scene object.
struct SceneMessage {
  std::string objectName;
  std::string method;
  std::string text;

  bool operator==(const SceneMessage&) const = default;
};

// A component that takes messages by operation name. A behaviour derives
// from it too and registers its handlers, usually in Awake.
class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  // Runs the handler registered under `method`; false when there is none.
  bool ReceiveMessage(const std::string& method, const std::string& text);

 protected:
  void RegisterMessage(std::string method, std::function<void(const std::string&)> handler);

 private:
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> handlers_;
};

// Gives the message to every receiver on the first active object with its
// name that handles its operation. Logs a warning and answers false when
// nothing took it.
bool SendMessage(Scene& scene, const SceneMessage& message);

}  // namespace platform
