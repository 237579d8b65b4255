#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/Scene.h"
#include "platform/time/DateTime.h"

namespace testing_support {

// Every test starts from the state of a newly started process: class-wide
// state reset, an empty in-memory store, a frozen clock and an empty scene.
class Fresh : public ::testing::Test {
 protected:
  Fresh();
  // The scene goes before the test's own members, which its hooks may use.
  void TearDown() override;
  ~Fresh() override;

  // Steps the scene `frames` times at `dt`.
  void Run(int frames, float dt = 1.0f / 60.0f);
  // Steps the scene for `seconds` at `dt`: the nearest whole number of frames.
  void RunSeconds(float seconds, float dt = 1.0f / 60.0f);

  static platform::DateTime StartTime() {
    return platform::DateTime::FromCivil(2026, 3, 5, 14, 7, 9);
  }

  std::unique_ptr<platform::Scene> scene;
};

}  // namespace testing_support
