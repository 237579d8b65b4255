/*
 * Checks that a looping tween gets through one frame at once however large its time scale, and
 * still shows a valid place in the loop. A small subclass records the shown progress and counts
 * the callbacks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/TweenCore.h"
#include "support/Fresh.h"

namespace {

// Counts what the core shows and says, on a four-second loop.
class CountingTween : public platform::TweenCore {
 public:
  explicit CountingTween(platform::Object& owner) : TweenCore(owner, 4.0f) {
    // Linear easing makes the shown value equal to the fraction of the loop that has passed.
    ease = platform::Ease::Linear;
    onLoopComplete = [this] { ++loopEnds; };
    onComplete = [this] { ++completions; };
  }
  // Lies outside the range of progress, so a tween that never showed anything fails the check.
  float shown = -1.0f;
  int loopEnds = 0;
  int completions = 0;

 protected:
  void Begin() override {}
  void Show(float easedProgress) override { shown = easedProgress; }
};

using TweenSpeeds = testing_support::Fresh;

TEST_F(TweenSpeeds, AnyTimeScaleEndsItsFrameAtOnceAndKeepsThePlaceInTheLoop) {
  struct Case {
    int loops;
    float timeScale;
    float dt;
    bool ended;
    float shown;  // NaN: anywhere within a loop
  };
  // In the first row 9 s over a four-second loop make 2.25 loops, which shows 0.25. A tween with
  // finite loops ends at 1.
  const Case cases[] = {
      {-1, 1.0f, 9.0f, false, 0.25f},  // two loops and a quarter
      {-1, 1e9f, 1.0f / 60, false, NAN},
      {-1, 1e30f, 1.0f / 60, false, NAN},
      {-1, 3e38f, 1.0f, false, NAN},
      {3, 1e30f, 1.0f / 60, true, 1.0f},
      {2'000'000'000, 1e30f, 1.0f / 60, true, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops at " << c.timeScale);
    CountingTween tween(scene->CreateObject("owner"));
    tween.loops = c.loops;
    tween.timeScale = c.timeScale;
    tween.Advance(c.dt);
    EXPECT_EQ(tween.ended(), c.ended);
    // Loop ends within one frame are told once: the first row passes two.
    EXPECT_EQ(tween.loopEnds, 1);
    EXPECT_EQ(tween.completions, c.ended ? 1 : 0);
    if (std::isnan(c.shown)) {
      EXPECT_GE(tween.shown, 0.0f);
      EXPECT_LT(tween.shown, 1.0f);
    } else {
      EXPECT_FLOAT_EQ(tween.shown, c.shown);
    }
  }
}

}  // namespace
