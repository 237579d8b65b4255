/*
 * Forwards vibration requests to a Java vibrator object kept in state that all the static calls
 * share. OnEnable fills that state; without a vibrator in it, Request drops the call and Query
 * answers false. Past that test the API level decides: either a static Java factory builds an
 * effect that is handed to vibrate, or vibrate gets the raw arguments. Standard exceptions thrown
 * on the way end in the log, not at the caller.
 */
#include "services/AndroidHapticFeedback.h"

#include <exception>
#include <functional>
#include <string>
#include <variant>

#include "platform/ClassWide.h"
#include "platform/device/Log.h"
#include "platform/outside/AndroidJava.h"

using platform::AndroidJava;
using platform::JavaObject;
using platform::JavaValue;

namespace {

constexpr const char* kVibrationEffect = "android.os.VibrationEffect";
constexpr int kEffectsApiLevel = 26;

struct HapticState {
  JavaObject currentActivity;
  JavaObject vibrator;
  // The effects class, reached by its name; empty until set-up has taken it.
  std::string vibrationEffect;
  // Stays 0 below API level 26, where it is passed along but not used.
  int defaultAmplitude = 0;
};
platform::ClassWide<HapticState> state;

AndroidJava& Java() {
  return AndroidJava::Current();
}

int ApiLevel() {
  // std::get throws when the field comes back as another type, so this is called only from inside
  // the try blocks of OnEnable, Request and Query.
  return std::get<int>(Java().GetStatic("android.os.Build$VERSION", "SDK_INT"));
}

bool EffectsApi() {
  return ApiLevel() >= kEffectsApiLevel;
}

JavaValue Vibrator(const std::string& method, const std::vector<JavaValue>& args = {}) {
  return Java().Call(state->vibrator, method, args);
}

void VibrateEffect(const std::string& create, const std::vector<JavaValue>& args) {
  if (state->vibrationEffect.empty()) {
    throw platform::JavaException(std::string("java.lang.NullPointerException: ") +
                                  kVibrationEffect + " was not taken at set-up");
  }
  Vibrator("vibrate", {Java().CallStatic(state->vibrationEffect, create, args)});
}

void LogFailure(const char* what, const std::exception& e) {
  platform::Log::Error(std::string("Haptics: ") + what + " failed: " + e.what());
}

void Request(const char* what, const std::function<void()>& request) {
  // Tested before the request runs, so no Java call, not even the API level's, is made without a
  // vibrator.
  if (!state->vibrator) return;
  try {
    request();
  } catch (const std::exception& e) {
    LogFailure(what, e);
  }
}

bool Query(const char* what, const std::function<bool()>& query) {
  if (!state->vibrator) return false;
  try {
    return query();
  } catch (const std::exception& e) {
    LogFailure(what, e);
    return false;
  }
}

}  // namespace

void AndroidHapticFeedback::OnEnable() {
  try {
    state->currentActivity = Java().CurrentActivity();
    state->vibrator = std::get<JavaObject>(
        Java().Call(state->currentActivity, "getSystemService", {std::string("vibrator")}));
    // The vibrator is already stored here, so the direct calls work below level 26 though the
    // effects class stays empty.
    if (!EffectsApi()) return;
    state->vibrationEffect = kVibrationEffect;
    state->defaultAmplitude =
        std::get<int>(Java().GetStatic(state->vibrationEffect, "DEFAULT_AMPLITUDE"));
  } catch (const std::exception& e) {
    LogFailure("set-up", e);
  }
}

// Below API level 26 both forms make the same plain call, so the short form
// can always pass the default amplitude on.
void AndroidHapticFeedback::CreateOneShot(std::int64_t milliseconds) {
  CreateOneShot(milliseconds, state->defaultAmplitude);
}

void AndroidHapticFeedback::CreateOneShot(std::int64_t milliseconds, int amplitude) {
  Request("one-shot vibration", [&] {
    if (EffectsApi()) {
      VibrateEffect("createOneShot", {milliseconds, amplitude});
    } else {
      Vibrator("vibrate", {milliseconds});
    }
  });
}

void AndroidHapticFeedback::CreateWaveform(const std::vector<std::int64_t>& timings, int repeat) {
  Request("waveform vibration", [&] {
    if (EffectsApi()) {
      // `repeat` is the index in `timings` to loop from: {0, 100, 50} with 0 buzzes 100 ms, rests
      // 50 ms and starts over until Cancel.
      VibrateEffect("createWaveform", {timings, repeat});
    } else {
      Vibrator("vibrate", {timings, repeat});
    }
  });
}

void AndroidHapticFeedback::CreateWaveform(const std::vector<std::int64_t>& timings,
                                           const std::vector<int>& amplitudes, int repeat) {
  Request("waveform vibration", [&] {
    if (EffectsApi()) {
      // Each amplitude belongs to the timing at the same index, so Java refuses lists of different
      // lengths.
      VibrateEffect("createWaveform", {timings, amplitudes, repeat});
    } else {
      Vibrator("vibrate", {timings, repeat});
    }
  });
}

bool AndroidHapticFeedback::HasVibrator() {
  return Query("vibrator check", [] { return std::get<bool>(Vibrator("hasVibrator")); });
}

bool AndroidHapticFeedback::HasAmplitudeControl() {
  // The level is tested first because hasAmplitudeControl exists only from API level 26; below it
  // the answer is false without the call.
  return Query("amplitude check",
               [] { return EffectsApi() && std::get<bool>(Vibrator("hasAmplitudeControl")); });
}

void AndroidHapticFeedback::Cancel() {
  Request("cancel", [] { Vibrator("cancel"); });
}
