#include "ui/SpeedRewardController.h"

#include "platform/ClassWide.h"

namespace {
platform::ClassWide<bool> maxSpeedTag(false);
}

bool& SpeedRewardController::MaxSpeedTag() { return *maxSpeedTag; }
