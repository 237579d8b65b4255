#include "platform/device/SystemInfo.h"

#include <utility>

#include "platform/ClassWide.h"

namespace platform {

namespace {
struct DeviceState {
  // A model that no device rule matches, on a current Android release.
  std::string model = "citysweep desktop";
  int apiLevel = 30;
};
ClassWide<DeviceState> state;
}  // namespace

const std::string& SystemInfo::deviceModel() {
  return state->model;
}
int SystemInfo::androidApiLevel() {
  return state->apiLevel;
}
void SystemInfo::SetDeviceModel(std::string model) {
  state->model = std::move(model);
}
void SystemInfo::SetAndroidApiLevel(int level) {
  state->apiLevel = level;
}

}  // namespace platform
