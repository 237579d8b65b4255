/*
 * Checks how shakes of a transform's position, rotation and scale behave frame by frame. A fixture
 * gives the host a rest pose that differs from the defaults; the tests start a shake through the
 * scene's tween system, advance the scene in steps of a hundredth of a second and read the
 * transform back. The rule behind them is that a shake swings around the value found when it
 * begins and ends on exactly that value. Where a shake has to finish, the frames run one step past
 * its duration, so rounding in the summed steps does not leave it unfinished.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <vector>

#include "platform/device/Random.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "support/Fresh.h"

namespace {

using platform::Ease;
using platform::GameObject;
using platform::Transform;
using platform::Tween;
using platform::Tweens;

constexpr float kStep = 0.01f;

class Shakes : public testing_support::Fresh {
 protected:
  Shakes() {
    t.localPosition = glm::vec3(1, 2, 3);
    t.setLocalEulerAngles(glm::vec3(10, 20, 30));
    t.localScale = glm::vec3(2.0f);
  }
  Tweens& tweens() { return scene->system<Tweens>(); }
  // The offset of the local position from its rest value, every frame for `frames` frames.
  std::vector<glm::vec3> PositionTrace(int frames) {
    std::vector<glm::vec3> trace;
    for (int i = 0; i < frames; ++i) {
      // Entry i is read after i + 1 steps, so trace[19] holds the offset at 0.2 s.
      Run(1, kStep);
      trace.push_back(t.localPosition - rest);
    }
    return trace;
  }

  // The order of these members matters: t is taken from host, and both must exist before the
  // constructor body sets the pose.
  GameObject& host = scene->CreateObject("host");
  Transform& t = host.transform();
  const glm::vec3 rest{1, 2, 3};
};

float LargestOffset(const std::vector<glm::vec3>& trace, std::size_t from, std::size_t to) {
  float largest = 0.0f;
  // The range is half open, so 0 to 100 leaves out the last of 101 entries, the one at rest.
  for (std::size_t i = from; i < to; ++i) largest = std::max(largest, glm::length(trace[i]));
  return largest;
}

TEST_F(Shakes, EveryShakeMovesItsPropertyAndReturnsExactlyToRest) {
  using Starter = std::function<Tween(Tweens&, Transform&)>;
  struct Case {
    const char* name;
    Starter start;
  };
  const Case cases[] = {
      {"position",
       [](Tweens& s, Transform& t) { return s.ShakePosition(t, 0.5f, glm::vec3(1, 1, 0)); }},
      {"rotation",
       [](Tweens& s, Transform& t) { return s.ShakeRotation(t, 0.5f, glm::vec3(0, 0, 30)); }},
      {"scale", [](Tweens& s, Transform& t) { return s.ShakeScale(t, 0.5f, glm::vec3(0.5f)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::vec3 position = t.localPosition;
    const glm::quat rotation = t.localRotation;
    const glm::vec3 scale = t.localScale;
    Tween shake = c.start(tweens(), t);
    bool moved = false;
    // 49 steps reach 0.49 s, just short of the 0.5 s duration; the two further steps below carry
    // the shake past its end.
    for (int i = 0; i < 49; ++i) {
      Run(1, kStep);
      moved = moved || t.localPosition != position || t.localRotation != rotation ||
              t.localScale != scale;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(shake.IsActive());
    Run(2, kStep);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(t.localPosition, position);
    EXPECT_EQ(t.localRotation, rotation);
    EXPECT_EQ(t.localScale, scale);
  }
}

TEST_F(Shakes, RandomSwingsStayWithinTheStrengthOnItsAxes) {
  tweens().ShakePosition(t, 1.0f, glm::vec3(1, 2, 0), 10, 90).SetEase(Ease::Linear);
  const std::vector<glm::vec3> trace = PositionTrace(101);
  EXPECT_GT(LargestOffset(trace, 0, 100), 0.5f);
  for (const glm::vec3& offset : trace) {
    EXPECT_LE(std::abs(offset.x), 1.0f + 1e-5f);
    EXPECT_LE(std::abs(offset.y), 2.0f + 1e-5f);
    EXPECT_EQ(offset.z, 0.0f);
  }
  EXPECT_EQ(trace.back(), glm::vec3(0.0f));
}

TEST_F(Shakes, WithoutRandomnessEachSwingIsOppositeTheLastAndFadesWhenAsked) {
  struct Case {
    bool fadeOut;
    float sizes[4];  // of the four swings, relative to the strength
  };
  const Case cases[] = {{true, {1.0f, 0.75f, 0.5f, 0.25f}}, {false, {1.0f, 1.0f, 1.0f, 1.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fadeOut ? "fading" : "steady");
    // Four swings, at a fifth, two fifths, ... of the way.
    tweens().ShakePosition(t, 1.0f, glm::vec3(1, 1, 0), 4, 0, c.fadeOut).SetEase(Ease::Linear);
    const std::vector<glm::vec3> trace = PositionTrace(101);
    const glm::vec3 first = trace[19];
    // The first swing has length 1, not the 1.414 of the strength vector (1, 1, 0) itself.
    EXPECT_NEAR(glm::length(first), 1.0f, 1e-3f);
    for (int k = 1; k < 4; ++k) {
      // Swing k peaks at k + 1 fifths of the second, in entry 20 * k + 19. For k = 2 that is entry
      // 59, at 0.6 s, where the fading case expects half of the first swing on the same side.
      const glm::vec3 expected = (k % 2 ? -first : first) * c.sizes[k];
      EXPECT_NEAR(glm::distance(trace[20 * k + 19], expected), 0.0f, 1e-3f) << "swing " << k;
    }
    EXPECT_EQ(trace.back(), glm::vec3(0.0f));
  }
}

TEST_F(Shakes, SameSeedShakesTheSameWay) {
  std::vector<glm::vec3> runs[3];
  const std::uint64_t seeds[] = {7, 7, 8};
  for (int i = 0; i < 3; ++i) {
    // Seeding comes before the shake is made, so its swings are drawn from the new sequence. Each
    // run lasts 31 steps for a 0.3 s shake, so the next one starts from rest.
    platform::Random::InitState(seeds[i]);
    tweens().ShakePosition(t, 0.3f, glm::vec3(1, 1, 1));
    runs[i] = PositionTrace(31);
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_NE(runs[0], runs[2]);
}

TEST_F(Shakes, RestIsTakenWhenTheDelayEndsAndKillWithCompleteReturnsThere) {
  Tween shake = tweens().ShakeScale(t, 1.0f, glm::vec3(1.0f)).SetDelay(0.1f);
  Run(5, kStep);
  EXPECT_EQ(t.localScale, glm::vec3(2.0f));
  t.localScale = glm::vec3(5.0f);  // set while the shake waits
  Run(30, kStep);
  EXPECT_NE(t.localScale, glm::vec3(5.0f));
  // About 0.25 s into the shake, completing it restores 5, the scale at the end of the delay, and
  // not the 2 that was there when the shake was made.
  shake.Kill(true);
  EXPECT_EQ(t.localScale, glm::vec3(5.0f));
  EXPECT_FALSE(shake.IsActive());
}

TEST_F(Shakes, KilledWithCompleteWhileWaitingLeavesTheObjectAsItIs) {
  Tween shake = tweens().ShakeRotation(t, 1.0f, glm::vec3(0, 0, 45)).SetDelay(1.0f);
  Run(10, kStep);
  const glm::quat rotation = t.localRotation;
  // The delay has 0.9 s left, so no rest rotation has been taken yet and completing has nothing to
  // restore.
  shake.Kill(true);
  EXPECT_EQ(t.localRotation, rotation);
  EXPECT_EQ(t.localPosition, rest);
}

}  // namespace
