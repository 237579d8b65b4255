#pragma once

#include <string>

namespace platform {

// What the device says about itself; the window, the simulation and tests set
// it to play a given phone.
class SystemInfo {
 public:
  static const std::string& deviceModel();
  // The Android API level ("SDK_INT") the device runs.
  static int androidApiLevel();

  static void SetDeviceModel(std::string model);
  static void SetAndroidApiLevel(int level);
};

}  // namespace platform
