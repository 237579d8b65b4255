/*
 * Checks how an Animator moves through its named states: when they start and end, which events
 * fire on the way, and what becomes of the clock. One fixture ties the state events to the
 * visibility of a panel, the other writes event names into a list so that their order can be
 * compared. Play acts at once, while everything timed needs frames, so the tests alternate Play
 * with Step and count quarter seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/fx/Animator.h"
#include "platform/scene/Scene.h"
#include "support/Fresh.h"

namespace {

using platform::Animator;
using platform::AnimatorState;
using platform::GameObject;

// A quarter is exact in a binary float, so four steps add up to exactly 1.0 and a state ends on a
// known frame.
constexpr float kStep = 0.25f;

// A panel that slides in with "In" (shown at once) and out with "Out" (hidden
// when the slide ends), as popups and offers are set up.
class AnimatorPanel : public testing_support::Fresh {
 protected:
  // Members are initialised in the order they are declared, so panel has to stay declared before
  // animator, which is built from it.
  AnimatorPanel() : panel(scene->CreateObject("panel")), animator(panel.AddComponent<Animator>()) {
    animator.AddState("In", 0.5f).OnStart([this] { panel.SetActive(true); });
    animator.AddState("Out", 1.0f).OnEnd([this] { panel.SetActive(false); });
  }

  void Step(int frames = 1) { Run(frames, kStep); }

  GameObject& panel;
  Animator& animator;
};

// Three steps bring the clock to 0.75 of 1.0 seconds, so the panel is still shown; the fourth
// reaches the end. The ended state remains the current one, as it names no next state.
TEST_F(AnimatorPanel, OutHidesItsObjectWhenItEnds) {
  animator.Play("Out");
  Step(3);
  EXPECT_TRUE(panel.activeSelf());
  Step();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(animator.currentState(), "Out");
}

// No frame is stepped here: the start event has to run inside Play, even though the animator sits
// on the inactive object it is about to show.
TEST_F(AnimatorPanel, InShowsAHiddenObjectAtOnce) {
  panel.SetActive(false);
  animator.Play("In");
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(animator.currentState(), "In");
}

// The second "Out" has to count from zero and fire its end event again, although that state
// already ran to its end once.
TEST_F(AnimatorPanel, HiddenAgainAfterShowingAndHiding) {
  animator.Play("Out");
  Step(4);
  animator.Play("In");
  Step(2);
  animator.Play("Out");
  Step(4);
  EXPECT_FALSE(panel.activeSelf());
}

// Two steps, an ignored Play and two more steps make the full second. Had the second Play
// restarted the state, the clock would stand at 0.5 at the end and the panel would still be shown.
TEST_F(AnimatorPanel, PlayingTheCurrentStateDoesNotRestartIt) {
  animator.Play("Out");
  Step(2);
  animator.Play("Out");
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.5f);
  Step(2);
  EXPECT_FALSE(panel.activeSelf());
}

// At speed 2 each quarter-second step counts as 0.5, so the one-second state ends on the second
// step.
TEST_F(AnimatorPanel, SpeedScalesTheStateClock) {
  animator.speed = 2.0f;
  animator.Play("Out");
  Step(1);
  EXPECT_TRUE(panel.activeSelf());
  Step(1);
  EXPECT_FALSE(panel.activeSelf());
}

// The eight steps while disabled would be two seconds, twice the length of the state. The clock
// has to wait at 0.5 and need two more steps once enabled.
TEST_F(AnimatorPanel, DisabledAnimatorHoldsItsState) {
  animator.Play("Out");
  Step(2);
  animator.setEnabled(false);
  Step(8);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.5f);
  animator.setEnabled(true);
  Step(2);
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(AnimatorPanel, UnknownStateIsReportedAndChangesNothing) {
  animator.Play("In");
  animator.Play("Missing");
  EXPECT_EQ(animator.currentState(), "In");
  ASSERT_FALSE(platform::Log::Lines().empty());
  EXPECT_EQ(platform::Log::Lines().back().text, "Animator on panel has no state \"Missing\"");
}

class AnimatorStates : public testing_support::Fresh {
 protected:
  void Step(int frames = 1) { Run(frames, kStep); }
  Animator& animator = scene->CreateObject("figure").AddComponent<Animator>();
  std::vector<std::string> seen;
};

// The events are added out of order on purpose. Two steps reach 0.5, which passes 0.3 but not 0.6;
// two more reach 1.0, which passes 0.6 and the end in the same step.
TEST_F(AnimatorStates, EventsRunInTimeOrderAsTheClockPassesThem) {
  AnimatorState& wave = animator.AddState("wave", 1.0f);
  wave.OnEnd([this] { seen.push_back("end"); });
  wave.At(0.6f, [this] { seen.push_back("0.6"); });
  wave.At(0.3f, [this] { seen.push_back("0.3"); });
  wave.OnStart([this] { seen.push_back("start"); });
  animator.Play("wave");
  EXPECT_EQ(seen, (std::vector<std::string>{"start"}));
  Step(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"start", "0.3"}));
  Step(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"start", "0.3", "0.6", "end"}));
  Step(4);
  EXPECT_EQ(seen.size(), 4u) << "a state that has ended holds without repeating its events";
}

// Five steps make 1.25 seconds, so the half-second cycle ends twice. The first pose, at 0, comes
// from Play itself, and a frame that lands on the end of a cycle is posed at 0.5, not wrapped to
// 0.
TEST_F(AnimatorStates, LoopingStateEndsEveryCycleAndPosesWithinIt) {
  std::vector<float> poses;
  AnimatorState& walk = animator.AddState("walk", 0.5f, true);
  walk.OnEnd([this] { seen.push_back("cycle"); });
  walk.pose = [&](float t) { poses.push_back(t); };
  animator.Play("walk");
  Step(5);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(poses, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.25f, 0.5f, 0.25f}));
}

TEST_F(AnimatorStates, EndedStateMovesOnToItsNext) {
  animator.AddState("press", 0.5f).next = "idle";
  animator.AddState("idle", 1.0f, true).OnStart([this] { seen.push_back("idle"); });
  animator.Play("press");
  Step(2);
  EXPECT_EQ(animator.currentState(), "idle");
  EXPECT_EQ(seen, (std::vector<std::string>{"idle"}));
  animator.Play("press");
  EXPECT_EQ(animator.currentState(), "press") << "a second press plays again";
}

// Both events are due at 0.25. The first one switches to "land", so the second belongs to a state
// already left and must be skipped within the same frame. "land" may be added after the handler,
// since its name is looked up when the handler runs.
TEST_F(AnimatorStates, EventThatLeavesTheStateStopsItsLaterEvents) {
  AnimatorState& jump = animator.AddState("jump", 1.0f);
  jump.At(0.25f, [this] { animator.Play("land"); });
  jump.At(0.25f, [this] { seen.push_back("late"); });
  animator.AddState("land", 1.0f);
  animator.Play("jump");
  Step();
  EXPECT_EQ(animator.currentState(), "land");
  EXPECT_TRUE(seen.empty());
}

}  // namespace
