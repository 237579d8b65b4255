/*
 * Brackets each test with a class-wide reset and lets the scene go before that state does.
 */
#include "support/Fresh.h"

#include <cmath>

#include "platform/ClassWide.h"

namespace testing_support {

Fresh::Fresh() {
  platform::ResetClassWideState();
  platform::Clock::Freeze(StartTime());
  scene = std::make_unique<platform::Scene>();
}

void Fresh::TearDown() {
  scene.reset();
}

Fresh::~Fresh() {
  scene.reset();
  platform::ResetClassWideState();
}

void Fresh::Run(int frames, float dt) {
  for (int i = 0; i < frames; ++i) scene->Step(dt);
}

void Fresh::RunSeconds(float seconds, float dt) {
  // Rounding keeps a quotient such as 59.99 from losing a frame to truncation.
  Run(static_cast<int>(std::lround(seconds / dt)), dt);
}

}  // namespace testing_support
