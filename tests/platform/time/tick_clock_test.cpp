#include <gtest/gtest.h>

#include <vector>

#include "platform/time/TickClock.h"

namespace {

using platform::TickClock;

// The frames (counted from 1) on which a clock ticks over `frames` equal frames.
std::vector<int> TickFrames(float step, float frame, int frames) {
  TickClock clock(step);
  std::vector<int> ticked;
  for (int i = 1; i <= frames; ++i) {
    if (clock.Advance(frame)) ticked.push_back(i);
  }
  EXPECT_EQ(clock.ticks(), static_cast<int>(ticked.size()));
  return ticked;
}

TEST(TickClock, TicksOnReachingItsStepAndDropsTheExcess) {
  struct Case {
    float step;
    float frame;
    int frames;
    std::vector<int> ticks;
  };
  const Case cases[] = {
      // Reaching the step exactly ticks.
      {1.0f, 0.5f, 6, {2, 4, 6}},
      {0.25f, 0.25f, 3, {1, 2, 3}},
      // 1.5 s ticks and restarts from 0: carrying the half second would tick
      // on frames 2, 3, 4, 6.
      {1.0f, 0.75f, 6, {2, 4, 6}},
      // Sixty 1/60 s frames add up to just under a second.
      {1.0f, 1.0f / 60.0f, 183, {61, 122, 183}},
      {0.25f, 1.0f / 60.0f, 30, {15, 30}},
      // A frame longer than the step still counts one tick.
      {1.0f, 2.5f, 2, {1, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TickFrames(c.step, c.frame, c.frames), c.ticks)
        << "step " << c.step << ", frames of " << c.frame;
  }
}

TEST(TickClock, RestartBeginsTheStepAgainAndKeepsTheCount) {
  TickClock clock;
  EXPECT_TRUE(clock.Advance(1.0f));
  EXPECT_FALSE(clock.Advance(0.75f));
  clock.Restart();
  EXPECT_EQ(clock.elapsed(), 0.0f);
  EXPECT_FALSE(clock.Advance(0.75f));
  EXPECT_TRUE(clock.Advance(0.25f));
  EXPECT_EQ(clock.ticks(), 2);
}

}  // namespace
