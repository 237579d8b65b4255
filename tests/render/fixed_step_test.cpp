/*
 * Feeds scripted frame times to one FixedStep per case and compares the whole steps it runs for
 * each. The clock lives through the whole list, because the time one frame leaves over counts
 * towards the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/FixedStep.h"

namespace {

using render::FixedStep;

struct StepCase {
  const char* name;
  std::vector<double> frames;  // seconds each drawn frame took
  std::vector<int> steps;      // the steps each one runs
};

class FixedSteps : public testing::TestWithParam<StepCase> {};

TEST_P(FixedSteps, PayOutTheSavedTimeInWholeStepsUpToTheCap) {
  const StepCase c = GetParam();
  FixedStep clock;
  std::vector<int> steps;
  for (const double seconds : c.frames) steps.push_back(clock.StepsFor(seconds));
  EXPECT_EQ(steps, c.steps);
}

constexpr double kStep = FixedStep::kStep;

// In SlowDrawingCatchesUp, 2.5 steps of time run 2 and save half, which the last half completes to
// 1. After a stall or a negative time, an ordinary frame still runs just 1.
INSTANTIATE_TEST_SUITE_P(
    Frames, FixedSteps,
    testing::Values(
        StepCase{"OnePerSixtiethOfASecond", {kStep, kStep, kStep}, {1, 1, 1}},
        StepCase{"FastDrawingWaitsForAWholeStep", {kStep / 2, kStep / 2, kStep / 2}, {0, 1, 0}},
        StepCase{"SlowDrawingCatchesUp", {3 * kStep, 2.5 * kStep, 0.5 * kStep}, {3, 2, 1}},
        StepCase{"StallDropsTimeBeyondTheCap", {2.0, kStep}, {FixedStep::kMostSteps, 1}},
        StepCase{"BackwardClockRunsNothing", {-1.0, kStep}, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
