/*
 * Puts the Java bridge through static calls, static fields and calls on Java objects, all answered
 * by the simulated device. The fixture holds two views of it: `java` makes the calls, while
 * `device` scripts failures and replies and lists what was called. Failure() turns a thrown
 * JavaException into text, so that success and failure are compared in the same way. A scripted
 * reply reaches its scene object only once a frame is run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/device/SystemInfo.h"
#include "platform/outside/SimulatedAndroid.h"
#include "support/Fresh.h"

namespace {

using platform::AndroidJava;
using platform::JavaCall;
using platform::JavaException;
using platform::JavaObject;
using platform::JavaValue;
using platform::SimulatedAndroid;

constexpr const char* kPlugin = "com.example.helper.Plugin";
constexpr const char* kEffect = "android.os.VibrationEffect";
constexpr const char* kVersion = "android.os.Build$VERSION";
using Longs = std::vector<std::int64_t>;

class AndroidJavaCalls : public testing_support::Fresh {
 protected:
  // Both references are taken when gtest builds the fixture for a test. Scripting through one and
  // calling through the other works only while the simulated device is the installed AndroidJava.
  SimulatedAndroid& device = SimulatedAndroid::Current();
  AndroidJava& java = AndroidJava::Current();

  JavaObject Vibrator() {
    // std::get throws std::bad_variant_access if the answer holds something other than a
    // JavaObject. A null object passes through, so a test that needs a real one has to check it.
    return std::get<JavaObject>(
        java.Call(java.CurrentActivity(), "getSystemService", {std::string("vibrator")}));
  }
};

// The Java failure text of `call`, or "" when it did not fail.
std::string Failure(const std::function<void()>& call) {
  // Only JavaException is turned into text; another kind of exception escapes and fails the test.
  // A Java failure with an empty message would look the same as success.
  try {
    call();
  } catch (const JavaException& e) {
    return e.what();
  }
  return "";
}

TEST_F(AndroidJavaCalls, StaticCallsAreRecordedWithTheirTextArguments) {
  EXPECT_EQ(java.CallStatic(kPlugin, "Android_ShareCircle", {"/sdcard/shot.png"}), JavaValue{});
  java.CallStatic(kPlugin, "Android_Notice");
  // Comparing the whole list checks order, kind, class, member and arguments together, and also
  // that nothing else was recorded.
  EXPECT_EQ(device.calls(),
            (std::vector<JavaCall>{
                {JavaCall::Kind::Static, kPlugin, "Android_ShareCircle", {"/sdcard/shot.png"}},
                {JavaCall::Kind::Static, kPlugin, "Android_Notice", {}}}));
}

TEST_F(AndroidJavaCalls, AMethodToldToFailThrowsItsMessageAndIsStillRecorded) {
  device.ThrowOn(kPlugin, "Android_ExitApp", "java.lang.RuntimeException: no activity");
  EXPECT_EQ(Failure([&] { java.CallStatic(kPlugin, "Android_ExitApp"); }),
            "java.lang.RuntimeException: no activity");
  // The scripted failure belongs to one method: another method of the same class still succeeds.
  EXPECT_EQ(Failure([&] { java.CallStatic(kPlugin, "Android_BannerAD"); }), "");
  // ASSERT ends the test here if the count is wrong, so the index below stays in range. The count
  // is 2 because the call that threw is recorded as well.
  ASSERT_EQ(device.calls().size(), 2u);
  EXPECT_EQ(device.calls()[0].member, "Android_ExitApp");
}

// Keeps the texts of the "OnExit" messages it takes.
class Bridge : public platform::Behaviour, public platform::MessageReceiver {
 public:
  Bridge() {
    RegisterMessage("OnExit", [this](const std::string& text) { texts.push_back(text); });
  }
  std::vector<std::string> texts;
};

TEST_F(AndroidJavaCalls, ACallToldToAnswerSendsItsReplyToTheNamedObjectInTheFrame) {
  auto& bridge = scene->CreateObject("Bridge").AddComponent<Bridge>();
  // The reply reads as object name, operation, text, and the name must match the object created
  // above.
  device.ReplyWhenCalled(kPlugin, "Android_ExitApp", {"Bridge", "OnExit", "bye"});
  java.CallStatic(kPlugin, "Android_ExitApp");
  // No reply is scripted for this method, so the bridge must end up with one text, not two.
  java.CallStatic(kPlugin, "Android_BannerAD");
  // The reply waits for the next frame; it does not arrive inside the Java call itself.
  EXPECT_TRUE(bridge.texts.empty());
  Run(1);
  EXPECT_EQ(bridge.texts, std::vector<std::string>{"bye"});
}

TEST_F(AndroidJavaCalls, DeviceAnswersForItsApiLevel) {
  // 25 and 26 stand on the two sides of the level at which VibrationEffect and hasAmplitudeControl
  // appear; 21 and 33 lie further out on each side.
  for (const int level : {21, 25, 26, 33}) {
    SCOPED_TRACE("API level " + std::to_string(level));
    platform::SystemInfo::SetAndroidApiLevel(level);
    EXPECT_EQ(java.GetStatic(kVersion, "SDK_INT"), JavaValue{level});
    // Fetched again for each level, so that no object from the previous level is reused.
    const JavaObject vibrator = Vibrator();
    ASSERT_TRUE(vibrator);
    EXPECT_EQ(java.Call(vibrator, "hasVibrator"), JavaValue{true});
    // The cast matters: vibrate takes a Java long, and a plain int is looked up as vibrate(int),
    // which does not exist.
    EXPECT_EQ(Failure([&] { java.Call(vibrator, "vibrate", {std::int64_t{12}}); }), "");
    EXPECT_EQ(Failure([&] {
                // Android reads these timings as pauses and buzzes in turn: wait 0 ms, buzz 10,
                // wait 70, and so on. The -1 means no repeat.
                java.Call(vibrator, "vibrate", {Longs{0, 10, 70, 10, 70, 15, 70, 7}, -1});
              }),
              "");
    EXPECT_EQ(Failure([&] { java.Call(vibrator, "cancel"); }), "");
    if (level >= 26) {
      EXPECT_EQ(java.GetStatic(kEffect, "DEFAULT_AMPLITUDE"), JavaValue{-1});
      // The amplitude -1 is the DEFAULT_AMPLITUDE value checked just above, passed as an int while
      // the duration is a long.
      const JavaValue effect = java.CallStatic(kEffect, "createOneShot", {std::int64_t{12}, -1});
      ASSERT_TRUE(std::holds_alternative<JavaObject>(effect));
      EXPECT_EQ(std::get<JavaObject>(effect).className, kEffect);
      EXPECT_EQ(Failure([&] { java.Call(vibrator, "vibrate", {effect}); }), "");
      EXPECT_EQ(java.Call(vibrator, "hasAmplitudeControl"), JavaValue{true});
    } else {
      // Below 26 the effect class itself is absent, so even reading a field fails with
      // ClassNotFoundException. Vibrator does exist there and lacks only the method, hence the
      // different error below.
      EXPECT_EQ(Failure([&] { java.GetStatic(kEffect, "DEFAULT_AMPLITUDE"); }),
                "java.lang.ClassNotFoundException: android.os.VibrationEffect");
      EXPECT_EQ(Failure([&] { java.Call(vibrator, "hasAmplitudeControl"); }),
                "java.lang.NoSuchMethodError: android.os.Vibrator.hasAmplitudeControl()");
    }
  }
}

TEST_F(AndroidJavaCalls, WrongCallsFailAsJavaWould) {
  const JavaObject vibrator = Vibrator();
  struct Case {
    std::string name;
    std::function<void()> call;
    std::string failure;
  };
  const std::vector<Case> cases{
      {"an int where a long is wanted", [&] { java.Call(vibrator, "vibrate", {12}); },
       "java.lang.NoSuchMethodError: android.os.Vibrator.vibrate(int)"},
      {"a one-shot of no time",
       [&] {
         // The amplitude is valid here, so the zero duration is the only thing that can be
         // refused.
         java.CallStatic(kEffect, "createOneShot", {std::int64_t{0}, -1});
       },
       "java.lang.IllegalArgumentException: timing must be positive"},
      {"an amplitude above 255",
       [&] {
         // 256 is the first value past the top of the range.
         java.CallStatic(kEffect, "createOneShot", {std::int64_t{12}, 256});
       },
       "java.lang.IllegalArgumentException: amplitude must be DEFAULT_AMPLITUDE or from 1 to 255"},
      {"a repeat index past the timings",
       [&] {
         // Four timings have indexes 0 to 3, so 4 is the first one outside.
         java.CallStatic(kEffect, "createWaveform", {Longs{0, 10, 150, 10}, 4});
       },
       "java.lang.IllegalArgumentException: repeat index 4 is outside the 4 timings"},
      {"a negative timing",
       [&] {
         // The repeat index -1 is valid, which leaves -5 as the only error.
         java.Call(vibrator, "vibrate", {Longs{0, -5}, -1});
       },
       "java.lang.IllegalArgumentException: waveform timings must not be negative"},
      {"amplitudes that do not match the timings",
       [&] {
         // Each amplitude lies within 0 to 255; what is wrong is three of them for two timings.
         java.CallStatic(kEffect, "createWaveform",
                         {Longs{0, 10}, std::vector<int>{0, 255, 9}, -1});
       },
       "java.lang.IllegalArgumentException: a waveform needs one amplitude per timing"},
      {"a method of a null object", [&] { java.Call(JavaObject{}, "vibrate", {std::int64_t{4}}); },
       "java.lang.NullPointerException: vibrate called on a null object"},
      {"a field the class lacks", [&] { java.GetStatic(kVersion, "RELEASE"); },
       "java.lang.NoSuchFieldError: android.os.Build$VERSION.RELEASE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A call that wrongly succeeds gives "" and so fails this comparison too.
    EXPECT_EQ(Failure(c.call), c.failure);
  }
}

TEST_F(AndroidJavaCalls, UnknownSystemServiceIsNull) {
  // The answer is a JavaObject that refers to nothing. That differs from both an exception and the
  // empty JavaValue{} of a call without a result.
  EXPECT_EQ(java.Call(java.CurrentActivity(), "getSystemService", {"camera"}),
            JavaValue{JavaObject{}});
}

TEST_F(AndroidJavaCalls, DeviceWithoutVibratorStillTakesTheRequests) {
  device.SetHasVibrator(false);
  const JavaObject vibrator = Vibrator();
  EXPECT_EQ(java.Call(vibrator, "hasVibrator"), JavaValue{false});
  EXPECT_EQ(Failure([&] { java.Call(vibrator, "vibrate", {std::int64_t{16}}); }), "");
  // Looks at the last call only, since the lookups above go through the same device. A call on an
  // object is recorded under its class name.
  EXPECT_EQ(
      device.calls().back(),
      (JavaCall{JavaCall::Kind::Method, "android.os.Vibrator", "vibrate", {std::int64_t{16}}}));
}

}  // namespace
