#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/outside/JavaValue.h"

namespace platform {

// Calls into the Android Java world: static methods and fields of a class
// named in Java's form ("android.os.Build$VERSION"), methods of objects got
// from there. A Java failure throws JavaException.
class Scene;

class AndroidJava {
 public:
  virtual ~AndroidJava() = default;

  virtual JavaValue CallStatic(const std::string& className, const std::string& method,
                               const std::vector<JavaValue>& args = {}) = 0;
  virtual JavaValue GetStatic(const std::string& className, const std::string& field) = 0;
  virtual JavaValue Call(const JavaObject& target, const std::string& method,
                         const std::vector<JavaValue>& args = {}) = 0;
  // The activity the engine runs in.
  virtual JavaObject CurrentActivity() = 0;
  // Hands the messages the Java side sent to the scene's objects.
  virtual void DeliverMessages(Scene& scene) = 0;

  // The Java world in use: the simulated device unless another is installed.
  // The active scene takes its messages in its frame loop.
  static AndroidJava& Current();
  static void Use(std::unique_ptr<AndroidJava> world);
};

}  // namespace platform
