/*
 * Collects reset functions and, on request, runs them in the order they were registered.
 */
#include "platform/ClassWide.h"

#include <vector>

namespace platform {

namespace {
// A function-local static is built on first call, so static objects in other source files can
// register during their own construction.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void RegisterClassWideReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

void ResetClassWideState() {
  for (auto& reset : Resets()) reset();
}

}  // namespace platform
