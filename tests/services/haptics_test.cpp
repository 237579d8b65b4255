/*
 * Checks vibration requests against a simulated Android device that records the Java calls made to
 * it. A test sets up the haptic object on a chosen API level, plays a kind or a raw pattern, and
 * compares the new calls as short texts. The expected texts depend on the level: below 26 the
 * Vibrator is given the durations itself, from 26 on a VibrationEffect is created first and handed
 * to it. NewCalls moves a read position on, so a test calls it once to drop the set-up calls
 * before it looks at its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SharedTypes.h"
#include "platform/device/Log.h"
#include "platform/device/SystemInfo.h"
#include "platform/outside/SimulatedAndroid.h"
#include "platform/store/PlayerPrefs.h"
#include "services/AndroidHapticFeedback.h"
#include "services/HapticFeedbackController.h"
#include "support/Fresh.h"

namespace {

using platform::JavaCall;
using platform::JavaValue;
using platform::SimulatedAndroid;
using platform::SystemInfo;

// Keeps what follows the last dot: android.os.Vibrator becomes Vibrator. Without a dot rfind gives
// npos, and npos + 1 wraps round to 0, so the whole name is kept.
std::string ShortClass(const std::string& className) {
  return className.substr(className.rfind('.') + 1);
}

// Writes a list without spaces: 0 and 10 with the suffix L give [0L,10L], and an empty list gives
// [].
template <class T>
std::string List(const std::vector<T>& values, const char* suffix) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += (i ? "," : "") + std::to_string(values[i]) + suffix;
  }
  return text + "]";
}

// Shows the type along with the value: 16L is a 64-bit integer and -1 a plain int, so a call that
// passes the wrong Java number type fails the comparison.
std::string Describe(const JavaValue& value) {
  struct Text {
    std::string operator()(std::monostate) const { return "void"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(std::int64_t l) const { return std::to_string(l) + "L"; }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(const std::vector<std::int64_t>& v) const { return List(v, "L"); }
    std::string operator()(const std::vector<int>& v) const { return List(v, ""); }
    // An object shows its class alone. What an effect contains is therefore checked on the create
    // call that comes before vibrate.
    std::string operator()(const platform::JavaObject& o) const { return ShortClass(o.className); }
  };
  return std::visit(Text{}, value);
}

// "Vibrator.vibrate(12L)", "Build$VERSION.SDK_INT", ...
std::string Describe(const JavaCall& call) {
  std::string text = ShortClass(call.className) + "." + call.member;
  // Reading a field has no argument list, so the text ends here without parentheses.
  if (call.kind == JavaCall::Kind::Field) return text;
  text += "(";
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    text += (i ? ", " : "") + Describe(call.args[i]);
  }
  return text + ")";
}

class Haptics : public testing_support::Fresh {
 protected:
  // The haptic object becomes active on a device of `apiLevel`.
  void SetUpOn(int apiLevel) {
    SystemInfo::SetAndroidApiLevel(apiLevel);
    scene->CreateObject("Haptics").AddComponent<AndroidHapticFeedback>();
  }

  // The Java calls made since the last look.
  std::vector<std::string> NewCalls() {
    std::vector<std::string> calls;
    for (std::size_t i = seen; i < device.calls().size(); ++i) {
      calls.push_back(Describe(device.calls()[i]));
    }
    // Moving the mark to the end makes a second call directly afterwards return an empty list.
    seen = device.calls().size();
    return calls;
  }

  void Play(AndroidFeedbackType type) {
    HapticFeedbackController::Instances().AndroidHapticFeedbacks(type);
  }

  SimulatedAndroid& device = SimulatedAndroid::Current();
  std::size_t seen = 0;
};

using Calls = std::vector<std::string>;

TEST_F(Haptics, SetUpTakesTheVibratorAndFromLevel26TheDefaultAmplitude) {
  SetUpOn(25);
  EXPECT_EQ(NewCalls(),
            (Calls{"Activity.getSystemService(\"vibrator\")", "Build$VERSION.SDK_INT"}));
  // A second object sets itself up from the start: it takes the vibrator again and, on this level,
  // reads the default amplitude too.
  SetUpOn(26);
  EXPECT_EQ(NewCalls(), (Calls{"Activity.getSystemService(\"vibrator\")", "Build$VERSION.SDK_INT",
                               "VibrationEffect.DEFAULT_AMPLITUDE"}));
}

TEST_F(Haptics, EachKindPlaysItsPatternThroughTheInterfaceOfTheApiLevel) {
  struct Case {
    AndroidFeedbackType type;
    Calls level25;  // after the API level is read
    Calls level26;
  };
  const std::string effect = "Vibrator.vibrate(VibrationEffect)";
  // In a waveform the numbers are milliseconds, pause and vibration by turns, starting with a
  // pause: 0, 10, 150, 10 vibrates for 10 at once, rests for 150 and vibrates for 10 again. The -1
  // after a waveform means no repeat; the -1 in createOneShot is the default amplitude.
  const std::vector<Case> cases{
      {AndroidFeedbackType::VeryStrong,
       {"Vibrator.vibrate(16L)"},
       {"VibrationEffect.createOneShot(16L, -1)", effect}},
      {AndroidFeedbackType::Strong,
       {"Vibrator.vibrate(12L)"},
       {"VibrationEffect.createOneShot(12L, -1)", effect}},
      {AndroidFeedbackType::Mid,
       {"Vibrator.vibrate(8L)"},
       {"VibrationEffect.createOneShot(8L, -1)", effect}},
      {AndroidFeedbackType::Weak,
       {"Vibrator.vibrate(4L)"},
       {"VibrationEffect.createOneShot(4L, -1)", effect}},
      {AndroidFeedbackType::Notify,
       {"Vibrator.vibrate([0L,10L,150L,10L], -1)"},
       {"VibrationEffect.createWaveform([0L,10L,150L,10L], -1)", effect}},
      {AndroidFeedbackType::Success,
       {"Vibrator.vibrate([0L,10L,120L,15L], -1)"},
       {"VibrationEffect.createWaveform([0L,10L,120L,15L], -1)", effect}},
      {AndroidFeedbackType::Failure,
       {"Vibrator.vibrate([0L,10L,70L,10L,70L,15L,70L,7L], -1)"},
       {"VibrationEffect.createWaveform([0L,10L,70L,10L,70L,15L,70L,7L], -1)", effect}},
  };
  // Set up on 26 so that the effect class is there for the runs on 26 and 33. A set-up on 25 would
  // leave them without it, as the last test shows.
  SetUpOn(26);
  for (int level : {25, 26, 33}) {
    // The level is read afresh for every request.
    SystemInfo::SetAndroidApiLevel(level);
    for (const Case& c : cases) {
      SCOPED_TRACE("level " + std::to_string(level) + ", kind " +
                   std::to_string(static_cast<int>(c.type)));
      // Drops the calls of the set-up or of the case before, so the comparison sees a single
      // request.
      NewCalls();
      Play(c.type);
      Calls expected{"Build$VERSION.SDK_INT"};
      const Calls& pattern = level < 26 ? c.level25 : c.level26;
      expected.insert(expected.end(), pattern.begin(), pattern.end());
      EXPECT_EQ(NewCalls(), expected);
    }
  }
  EXPECT_TRUE(platform::Log::Lines().empty());
}

TEST_F(Haptics, AValueOutsideTheKindsPlaysNothing) {
  SetUpOn(30);
  NewCalls();
  // The cast yields a value that stands for none of the kinds. The request must end before the API
  // level is read, since even that would show up as a call.
  Play(static_cast<AndroidFeedbackType>(7));
  EXPECT_TRUE(NewCalls().empty());
}

TEST_F(Haptics, ARequestBeforeSetUpDoesNothing) {
  // No haptic object has been created, so no vibrator was taken; the request and the query below
  // must both do without any Java call.
  Play(AndroidFeedbackType::Strong);
  EXPECT_FALSE(AndroidHapticFeedback::HasVibrator());
  EXPECT_TRUE(device.calls().empty());
}

TEST_F(Haptics, TheStoredVibrationSwitchIsTheCallersToRead) {
  platform::PlayerPrefs::SetString("IsVibrationOnOff", "off");
  SetUpOn(30);
  NewCalls();
  Play(AndroidFeedbackType::Strong);
  // Three calls make a normal request on this level: reading the level, creating the effect,
  // vibrating. The stored "off" changes nothing, so code that should respect it has to check it
  // before asking for a vibration.
  EXPECT_EQ(NewCalls().size(), 3u);
}

TEST_F(Haptics, AmplitudesAndQueriesFollowTheApiLevel) {
  SetUpOn(26);
  NewCalls();
  AndroidHapticFeedback::CreateOneShot(20, 128);
  // The last argument is the index from which the pattern repeats, here 1, unlike the -1 of the
  // built-in kinds.
  AndroidHapticFeedback::CreateWaveform({0, 30, 40, 30}, {0, 255, 0, 90}, 1);
  EXPECT_TRUE(AndroidHapticFeedback::HasAmplitudeControl());
  EXPECT_EQ(NewCalls(), (Calls{"Build$VERSION.SDK_INT", "VibrationEffect.createOneShot(20L, 128)",
                               "Vibrator.vibrate(VibrationEffect)", "Build$VERSION.SDK_INT",
                               "VibrationEffect.createWaveform([0L,30L,40L,30L], [0,255,0,90], 1)",
                               "Vibrator.vibrate(VibrationEffect)", "Build$VERSION.SDK_INT",
                               "Vibrator.hasAmplitudeControl()"}));

  // Below 26 the amplitudes are dropped and the durations alone reach the Vibrator.
  // HasAmplitudeControl answers false from the level, without asking the Vibrator.
  SystemInfo::SetAndroidApiLevel(25);
  AndroidHapticFeedback::CreateOneShot(20, 128);
  AndroidHapticFeedback::CreateWaveform({0, 30, 40, 30}, {0, 255, 0, 90}, 1);
  EXPECT_FALSE(AndroidHapticFeedback::HasAmplitudeControl());
  EXPECT_EQ(NewCalls(),
            (Calls{"Build$VERSION.SDK_INT", "Vibrator.vibrate(20L)", "Build$VERSION.SDK_INT",
                   "Vibrator.vibrate([0L,30L,40L,30L], 1)", "Build$VERSION.SDK_INT"}));

  AndroidHapticFeedback::Cancel();
  EXPECT_TRUE(AndroidHapticFeedback::HasVibrator());
  device.SetHasVibrator(false);
  // The answer is not kept: each query asks the device, so the change made just above is seen and
  // two hasVibrator calls are recorded.
  EXPECT_FALSE(AndroidHapticFeedback::HasVibrator());
  EXPECT_EQ(NewCalls(),
            (Calls{"Vibrator.cancel()", "Vibrator.hasVibrator()", "Vibrator.hasVibrator()"}));
}

TEST_F(Haptics, AJavaFailureIsLoggedAndNeverReachesTheCaller) {
  SetUpOn(30);
  device.ThrowOn("android.os.Vibrator", "vibrate", "java.lang.SecurityException: no permission");
  EXPECT_NO_THROW(Play(AndroidFeedbackType::Strong));
  ASSERT_EQ(platform::Log::Lines().size(), 1u);
  EXPECT_EQ(platform::Log::Lines()[0].level, platform::LogLevel::Error);
  EXPECT_EQ(platform::Log::Lines()[0].text,
            "Haptics: one-shot vibration failed: java.lang.SecurityException: no permission");
  NewCalls();
  // A failed vibration must leave the vibrator usable, so a later call still has to reach the
  // device.
  AndroidHapticFeedback::Cancel();
  EXPECT_EQ(NewCalls(), Calls{"Vibrator.cancel()"});
}

TEST_F(Haptics, ALevelRaisedAfterSetUpFindsNoEffectsClassAndIsLogged) {
  SetUpOn(25);
  SystemInfo::SetAndroidApiLevel(26);
  NewCalls();
  EXPECT_NO_THROW(Play(AndroidFeedbackType::Notify));
  // The calls stop after the level is read: level 26 asks for an effect, but the set-up on 25 took
  // no class to create it with. The request ends in an error line in the log, not in an exception.
  EXPECT_EQ(NewCalls(), Calls{"Build$VERSION.SDK_INT"});
  ASSERT_EQ(platform::Log::Lines().size(), 1u);
  EXPECT_EQ(platform::Log::Lines()[0].level, platform::LogLevel::Error);
}

}  // namespace
