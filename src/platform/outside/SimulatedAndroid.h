#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/outside/AndroidJava.h"
#include "platform/outside/SceneMessages.h"

namespace platform {

struct JavaCall {
  enum class Kind { Static, Field, Method } kind;
  std::string className;  // for a method: the class of the object called
  std::string member;
  std::vector<JavaValue> args;

  bool operator==(const JavaCall&) const = default;
};

// The stand-in Android device. It records every call, fails a call it was
// told to fail, and plays the parts of Android the game reaches: the device's
// API level ("android.os.Build$VERSION".SDK_INT, from SystemInfo), the
// activity's "vibrator" service and, from API level 26, the vibration
// effects. Calls of any other class's static methods (the publisher's
// plugin) are taken and answer nothing, or a message sent back to a scene
// object when told so. Messages reach the scene in its frame loop.
class SimulatedAndroid : public AndroidJava {
 public:
  SimulatedAndroid();
  static SimulatedAndroid& Current();

  JavaValue CallStatic(const std::string& className, const std::string& method,
                       const std::vector<JavaValue>& args = {}) override;
  JavaValue GetStatic(const std::string& className, const std::string& field) override;
  JavaValue Call(const JavaObject& target, const std::string& method,
                 const std::vector<JavaValue>& args = {}) override;
  JavaObject CurrentActivity() override { return activity_; }

  const std::vector<JavaCall>& calls() const { return calls_; }
  // Every later use of this static method, field or object method throws a
  // JavaException with `message`.
  void ThrowOn(std::string className, std::string member, std::string message);
  // After each call of this static method, sends `reply`.
  void ReplyWhenCalled(std::string className, std::string method, SceneMessage reply);
  // Queues a message for the scene, as the Java side answering.
  void SendMessage(SceneMessage message);
  void DeliverMessages(Scene& scene) override;
  void SetHasVibrator(bool has) { hasVibrator_ = has; }

 private:
  struct ThrowRule {
    std::string className;
    std::string member;
    std::string message;
  };
  struct ReplyRule {
    std::string className;
    std::string method;
    SceneMessage reply;
  };
  void Record(JavaCall::Kind kind, const std::string& className, const std::string& member,
              const std::vector<JavaValue>& args);
  JavaObject NewObject(std::string className);
  JavaValue VibrationEffectCall(const std::string& method, const std::vector<JavaValue>& args);
  JavaValue VibratorCall(const std::string& method, const std::vector<JavaValue>& args);
  void ThrowIfTold(const std::string& className, const std::string& member) const;

  std::vector<JavaCall> calls_;
  std::vector<ThrowRule> throws_;
  std::vector<ReplyRule> replies_;
  std::vector<SceneMessage> messages_;
  std::uint64_t nextObject_ = 1;
  JavaObject activity_;
  JavaObject vibrator_;
  bool hasVibrator_ = true;
};

}  // namespace platform
