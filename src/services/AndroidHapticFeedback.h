#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Behaviour.h"

// Plays vibrations through the Android vibrator service: the vibration
// effects from API level 26 on, the older direct calls below it. Usable once
// its scene object has become active; a request made before that does nothing.
// A Java failure is logged and the request dropped.
class AndroidHapticFeedback : public platform::Behaviour {
 public:
  static void CreateOneShot(std::int64_t milliseconds);
  static void CreateOneShot(std::int64_t milliseconds, int amplitude);
  // Timings alternate off and on, starting with off; `repeat` -1 plays once.
  static void CreateWaveform(const std::vector<std::int64_t>& timings, int repeat);
  // Below API level 26 the amplitudes are dropped.
  static void CreateWaveform(const std::vector<std::int64_t>& timings,
                             const std::vector<int>& amplitudes, int repeat);
  static bool HasVibrator();
  static bool HasAmplitudeControl();
  static void Cancel();

  // Takes the vibrator service and, from API level 26, the effects' default amplitude.
  void OnEnable() override;
};
