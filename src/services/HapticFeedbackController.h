#pragma once

#include "core/SharedTypes.h"

// Turns a feedback kind into its vibration pattern. It does not read the
// player's vibration switch: the caller does.
class HapticFeedbackController {
 public:
  static HapticFeedbackController& Instances();

  void AndroidHapticFeedbacks(AndroidFeedbackType androidFeedbackType);
};
