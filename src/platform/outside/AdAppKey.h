#pragma once

#include <string>
#include <string_view>

namespace platform {

// The ad-mediation application key: the environment setting
// CITYSWEEP_AD_APP_KEY when it is set, the build's own key otherwise.
std::string AdAppKey();

// A key is 8 lowercase hexadecimal characters.
bool IsValidAdAppKey(std::string_view key);

}  // namespace platform
