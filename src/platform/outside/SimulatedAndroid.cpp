/*
 * Plays the Java side of an Android device in memory. Each static call, field read or object call
 * is recorded before anything else, so refused ones show up in the record too, and then meets the
 * told failures before it is answered. Answers come from the device's API level or the vibration
 * parts; static methods of other classes return nothing but may queue told replies. Those replies
 * wait until DeliverMessages hands them to a scene, so a caller never gets one inside its own
 * call. Refusals are thrown as JavaException with the Java error's name in the text.
 */
#include "platform/outside/SimulatedAndroid.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/device/SystemInfo.h"
#include "platform/outside/ServiceInUse.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

constexpr const char* kBuildVersion = "android.os.Build$VERSION";
constexpr const char* kVibrationEffect = "android.os.VibrationEffect";
constexpr const char* kActivity = "android.app.Activity";
constexpr const char* kVibrator = "android.os.Vibrator";
constexpr int kEffectsApiLevel = 26;
constexpr int kDefaultAmplitude = -1;

ServiceInUse<AndroidJava, SimulatedAndroid> javaWorld;

// The alternatives of JavaValue, in its order.
enum class JavaType : std::size_t { Void, Boolean, Int, Long, String, LongArray, IntArray, Object };

// Compares the count as well as each type, since std::equal with both ends given is false for
// unequal lengths. Callers rely on this: after a match, std::get on those arguments can't throw.
bool Takes(const std::vector<JavaValue>& args, std::initializer_list<JavaType> types) {
  return std::equal(args.begin(), args.end(), types.begin(), types.end(),
                    [](const JavaValue& arg, JavaType type) {
                      return arg.index() == static_cast<std::size_t>(type);
                    });
}

JavaException NoSuchMethod(const std::string& className, const std::string& method,
                           const std::vector<JavaValue>& args) {
  return JavaException("java.lang.NoSuchMethodError: " + className + "." +
                       JavaSignature(method, args));
}

JavaException IllegalArgument(const std::string& text) {
  return JavaException("java.lang.IllegalArgumentException: " + text);
}

bool EffectsAvailable() {
  return SystemInfo::androidApiLevel() >= kEffectsApiLevel;
}

// Below the effects' API level the whole class is absent, so the failure is a missing class and
// not a missing method.
void RequireEffects() {
  if (!EffectsAvailable()) {
    throw JavaException(std::string("java.lang.ClassNotFoundException: ") + kVibrationEffect);
  }
}

void CheckWaveform(const std::vector<std::int64_t>& timings, int repeat) {
  // Checked apart from the range below, which would let an empty waveform with repeat -1 through.
  if (timings.empty()) throw IllegalArgument("a waveform needs at least one timing");
  if (std::any_of(timings.begin(), timings.end(), [](std::int64_t t) { return t < 0; })) {
    throw IllegalArgument("waveform timings must not be negative");
  }
  // With three timings, -1 to 2 pass and 3 is refused. The size is cast to int because -1 compared
  // with an unsigned size would turn into a huge number and be refused.
  if (repeat < -1 || repeat >= static_cast<int>(timings.size())) {
    throw IllegalArgument("repeat index " + std::to_string(repeat) + " is outside the " +
                          std::to_string(timings.size()) + " timings");
  }
}

// Takes -1 and 1 to 255; 0 is refused.
bool ValidAmplitude(int amplitude) {
  return amplitude == kDefaultAmplitude || (amplitude >= 1 && amplitude <= 255);
}

}  // namespace

AndroidJava& AndroidJava::Current() {
  return javaWorld.get();
}

void AndroidJava::Use(std::unique_ptr<AndroidJava> world) {
  javaWorld.Use(std::move(world));
}

SimulatedAndroid& SimulatedAndroid::Current() {
  return javaWorld.simulated("the Java world");
}

// The counter is declared before both objects, so it is already 1 when they are made: the activity
// gets 1 and the vibrator 2. Moving it below them in the class would read it before it is set.
SimulatedAndroid::SimulatedAndroid()
    : activity_(NewObject(kActivity)), vibrator_(NewObject(kVibrator)) {}

JavaValue SimulatedAndroid::CallStatic(const std::string& className, const std::string& method,
                                       const std::vector<JavaValue>& args) {
  Record(JavaCall::Kind::Static, className, method, args);
  ThrowIfTold(className, method);
  // Returns or throws either way, so the reply rules below are not consulted for this class.
  if (className == kVibrationEffect) return VibrationEffectCall(method, args);
  if (className == kBuildVersion) throw NoSuchMethod(className, method, args);
  // Each matching rule queues its message, in the order the rules were added; two rules for one
  // method give two messages.
  for (const ReplyRule& rule : replies_) {
    if (rule.className == className && rule.method == method) SendMessage(rule.reply);
  }
  return {};
}

JavaValue SimulatedAndroid::GetStatic(const std::string& className, const std::string& field) {
  Record(JavaCall::Kind::Field, className, field, {});
  ThrowIfTold(className, field);
  if (className == kBuildVersion && field == "SDK_INT") return SystemInfo::androidApiLevel();
  // An unknown field gives a missing class below level 26, but a missing field from there on.
  if (className == kVibrationEffect) {
    RequireEffects();
    if (field == "DEFAULT_AMPLITUDE") return kDefaultAmplitude;
  }
  throw JavaException("java.lang.NoSuchFieldError: " + className + "." + field);
}

JavaValue SimulatedAndroid::Call(const JavaObject& target, const std::string& method,
                                 const std::vector<JavaValue>& args) {
  Record(JavaCall::Kind::Method, target.className, method, args);
  // Comes before the told failures, so a null target gives the null pointer error even when a rule
  // names the method.
  if (!target) {
    throw JavaException("java.lang.NullPointerException: " + method + " called on a null object");
  }
  ThrowIfTold(target.className, method);
  if (target == vibrator_) return VibratorCall(method, args);
  if (target == activity_ && method == "getSystemService" && Takes(args, {JavaType::String})) {
    // Another service name gets a default JavaObject and no exception.
    return std::get<std::string>(args[0]) == "vibrator" ? vibrator_ : JavaObject{};
  }
  throw NoSuchMethod(target.className, method, args);
}

void SimulatedAndroid::ThrowOn(std::string className, std::string member, std::string message) {
  throws_.push_back({std::move(className), std::move(member), std::move(message)});
}

void SimulatedAndroid::ReplyWhenCalled(std::string className, std::string method,
                                       SceneMessage reply) {
  replies_.push_back({std::move(className), std::move(method), std::move(reply)});
}

void SimulatedAndroid::SendMessage(SceneMessage message) {
  messages_.push_back(std::move(message));
}

void SimulatedAndroid::DeliverMessages(Scene& scene) {
  // Messages sent by the receivers go out in the next frame.
  std::vector<SceneMessage> due;
  due.swap(messages_);
  // Qualified because the member SendMessage, which only queues, would otherwise hide the function
  // that reaches the scene.
  for (const SceneMessage& message : due) platform::SendMessage(scene, message);
}

void SimulatedAndroid::Record(JavaCall::Kind kind, const std::string& className,
                              const std::string& member, const std::vector<JavaValue>& args) {
  calls_.push_back({kind, className, member, args});
}

void SimulatedAndroid::ThrowIfTold(const std::string& className, const std::string& member) const {
  // The first matching rule decides the message, and it stays in force for later uses.
  for (const ThrowRule& rule : throws_) {
    if (rule.className == className && rule.member == member) throw JavaException(rule.message);
  }
}

// Numbers are not reused, so two effects of the same class remain distinct objects.
JavaObject SimulatedAndroid::NewObject(std::string className) {
  return {nextObject_++, std::move(className)};
}

JavaValue SimulatedAndroid::VibrationEffectCall(const std::string& method,
                                                const std::vector<JavaValue>& args) {
  // Stands before the method is looked at: on level 25 even an unknown method name reports the
  // missing class.
  RequireEffects();
  if (method == "createOneShot" && Takes(args, {JavaType::Long, JavaType::Int})) {
    if (std::get<std::int64_t>(args[0]) <= 0) throw IllegalArgument("timing must be positive");
    if (!ValidAmplitude(std::get<int>(args[1]))) {
      throw IllegalArgument("amplitude must be DEFAULT_AMPLITUDE or from 1 to 255");
    }
    // The object carries just its number and class; the timing and amplitude remain readable in
    // the recorded call.
    return NewObject(kVibrationEffect);
  }
  if (method == "createWaveform" && Takes(args, {JavaType::LongArray, JavaType::Int})) {
    CheckWaveform(std::get<std::vector<std::int64_t>>(args[0]), std::get<int>(args[1]));
    return NewObject(kVibrationEffect);
  }
  if (method == "createWaveform" &&
      Takes(args, {JavaType::LongArray, JavaType::IntArray, JavaType::Int})) {
    const auto& timings = std::get<std::vector<std::int64_t>>(args[0]);
    const auto& amplitudes = std::get<std::vector<int>>(args[1]);
    CheckWaveform(timings, std::get<int>(args[2]));
    // Three timings with two amplitudes are refused. Only the count is compared here, not the
    // amplitude values.
    if (amplitudes.size() != timings.size()) {
      throw IllegalArgument("a waveform needs one amplitude per timing");
    }
    return NewObject(kVibrationEffect);
  }
  throw NoSuchMethod(kVibrationEffect, method, args);
}

JavaValue SimulatedAndroid::VibratorCall(const std::string& method,
                                         const std::vector<JavaValue>& args) {
  // Arguments that fit none of the three forms fall through to the missing method error at the
  // end.
  if (method == "vibrate") {
    if (Takes(args, {JavaType::Long})) return {};
    if (Takes(args, {JavaType::LongArray, JavaType::Int})) {
      CheckWaveform(std::get<std::vector<std::int64_t>>(args[0]), std::get<int>(args[1]));
      return {};
    }
    // The plain duration and waveform forms work on every level; this one needs the effects, and
    // an object of that class.
    if (EffectsAvailable() && Takes(args, {JavaType::Object}) &&
        std::get<JavaObject>(args[0]).className == kVibrationEffect) {
      return {};
    }
  }
  if (method == "hasVibrator" && args.empty()) return hasVibrator_;
  // Below level 26 this falls through and fails as a missing method instead of answering false.
  if (method == "hasAmplitudeControl" && args.empty() && EffectsAvailable()) return hasVibrator_;
  if (method == "cancel" && args.empty()) return {};
  throw NoSuchMethod(kVibrator, method, args);
}

}  // namespace platform
