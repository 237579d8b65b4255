#pragma once

// The video speed reward. Its class-wide flag tells the city's tip signs
// whether the speed-boost tip is to be shown.
class SpeedRewardController {
 public:
  // True while the video speed boost runs.
  static bool& MaxSpeedTag();
};
