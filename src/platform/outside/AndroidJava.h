#pragma once

#include <string>
#include <vector>

#include "platform/outside/JavaValue.h"

namespace platform {

// Calls into the Android Java world: static methods and fields of a class
// named in Java's form ("android.os.Build$VERSION"), methods of objects got
// from there. A Java failure throws JavaException.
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

  // The Java world in use (the simulated device), delivering the messages it
  // sends to scene objects in the frame loop of the active scene.
  static AndroidJava& Current();
};

}  // namespace platform
