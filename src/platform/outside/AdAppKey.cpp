/*
 * Picks the ad application key at run time and checks a key's form; AdAppKey returns its text
 * without applying that check.
 */
#include "platform/outside/AdAppKey.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {
constexpr const char* kBuildAppKey = "c17a5e3b";
}

std::string AdAppKey() {
  const char* configured = std::getenv("CITYSWEEP_AD_APP_KEY");
  // A variable set to empty text still counts as set.
  return configured ? configured : kBuildAppKey;
}

bool IsValidAdAppKey(std::string_view key) {
  return key.size() == 8 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace platform
