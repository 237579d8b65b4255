#pragma once

#include <cstdint>

namespace platform {

// The frame clock, advanced by Scene::Step.
class Time {
 public:
  static float deltaTime();
  static float smoothDeltaTime();
  // Game time in seconds since the scene started.
  static double time();
  static std::int64_t frameCount();

  static void Advance(float dt);
};

}  // namespace platform
