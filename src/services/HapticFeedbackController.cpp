/*
 * Maps each feedback kind to one Android vibration call: the four strengths become one-shots of 4
 * to 16, the three outcomes become waveforms.
 */
#include "services/HapticFeedbackController.h"

#include <cstdint>
#include <vector>

#include "platform/ClassWide.h"
#include "services/AndroidHapticFeedback.h"

namespace {

platform::ClassWideInstance<HapticFeedbackController> instances;

// In Android's waveform convention a repeat index of -1 means no repetition.
constexpr int kPlayOnce = -1;

void Waveform(std::vector<std::int64_t> timings) {
  AndroidHapticFeedback::CreateWaveform(timings, kPlayOnce);
}

}  // namespace

HapticFeedbackController& HapticFeedbackController::Instances() {
  return instances.get();
}

void HapticFeedbackController::AndroidHapticFeedbacks(AndroidFeedbackType androidFeedbackType) {
  switch (androidFeedbackType) {
    case AndroidFeedbackType::VeryStrong:
      AndroidHapticFeedback::CreateOneShot(16);
      break;
    case AndroidFeedbackType::Strong:
      AndroidHapticFeedback::CreateOneShot(12);
      break;
    case AndroidFeedbackType::Mid:
      AndroidHapticFeedback::CreateOneShot(8);
      break;
    case AndroidFeedbackType::Weak:
      AndroidHapticFeedback::CreateOneShot(4);
      break;
    case AndroidFeedbackType::Notify:
      // Timings alternate off and on in milliseconds, starting with off: no wait, 10 on, 150 off,
      // 10 on.
      Waveform({0, 10, 150, 10});
      break;
    case AndroidFeedbackType::Success:
      Waveform({0, 10, 120, 15});
      break;
    case AndroidFeedbackType::Failure:
      // Four pulses of 10, 10, 15 and 7 ms, with 70 ms between them.
      Waveform({0, 10, 70, 10, 70, 15, 70, 7});
      break;
  }
}
