/*
 * Checks tweens that carry a value from its current state to a target through a getter and a
 * setter. The fixture owns one float and one host object; a test makes a tween, advances the scene
 * in quarter-second frames and compares the value with the eased progress worked out by hand. The
 * tests also pin down the order of setter, update and completion callbacks, what killing does in
 * each state, and how a tween ends when its owner is freed. A tween takes its first step in the
 * frame after it is made, which the expected frame counts rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTween.h"
#include "support/Fresh.h"

namespace {

using platform::Color;
using platform::Ease;
using platform::GameObject;
using platform::Time;
using platform::Tween;
using platform::Tweens;
using Strings = std::vector<std::string>;

constexpr float kStep = 0.25f;  // exact in binary, so progress values compare exactly

class ValueTweens : public testing_support::Fresh {
 protected:
  Tweens& tweens() { return scene->system<Tweens>(); }
  // A float tween from `value` to `to` owned by `host`.
  Tween Animate(float to, float duration) {
    // Both lambdas reach the fixture's value through this, so a test can change the value from
    // outside and the tween sees the change when it reads its start.
    return tweens().To<float>(
        host, [this] { return value; }, [this](float v) { value = v; }, to, duration);
  }

  GameObject& host = scene->CreateObject("host");
  float value = 0.0f;
};

TEST_F(ValueTweens, ValueFollowsItsEasingAndEndsOnTarget) {
  struct Case {
    const char* name;
    // When false, the ease below is not applied and the tween keeps its default, which is how the
    // first row tests that default.
    bool setEase;
    Ease ease;
    float at[3];  // eased progress at a quarter, half and three quarters
  };
  const Case cases[] = {
      {"default is out-quad", false, Ease::Linear, {0.4375f, 0.75f, 0.9375f}},
      {"linear", true, Ease::Linear, {0.25f, 0.5f, 0.75f}},
      {"in-quad", true, Ease::InQuad, {0.0625f, 0.25f, 0.5625f}},
      {"out-quad", true, Ease::OutQuad, {0.4375f, 0.75f, 0.9375f}},
      {"in-out-quad", true, Ease::InOutQuad, {0.125f, 0.5f, 0.875f}},
      {"out-back overshoots", true, Ease::OutBack, {0.817410f, 1.087698f, 1.064137f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    value = 2.0f;
    Tween tween = Animate(6.0f, 1.0f);
    if (c.setEase) tween.SetEase(c.ease);
    for (float expected : c.at) {
      Run(1, kStep);
      // The range runs from 2 to 6, so progress p gives 2 + 4p. Out-quad at a quarter is 1 - 0.75
      // * 0.75 = 0.4375, hence 3.75; out-back at half passes the target with about 6.35.
      EXPECT_NEAR(value, 2.0f + 4.0f * expected, 1e-5f);
      EXPECT_TRUE(tween.IsPlaying());
    }
    Run(1, kStep);
    // The fourth frame completes the second, and the end value is exact whatever the easing was.
    EXPECT_EQ(value, 6.0f);
    EXPECT_FALSE(tween.IsActive());
  }
}

// Made by the first Update, at game time 0.25.
class StartsTweenInUpdate : public platform::Behaviour {
 public:
  void Update() override {
    // Update runs every frame, so without this guard each frame would start another tween.
    if (made) return;
    made = true;
    gameObject()
        .scene()
        .system<Tweens>()
        .Scale(transform(), glm::vec3(0.0f), 0.5f)
        .OnComplete([this] { endedAt = Time::time(); });
  }
  bool made = false;
  // Negative until the completion runs, a value that game time does not take here.
  double endedAt = -1.0;
};

TEST_F(ValueTweens, TweenMadeDuringAFrameEndsWhenGameTimeReachesItsLength) {
  auto& maker = host.AddComponent<StartsTweenInUpdate>();
  Run(2, kStep);
  // The tween is made at 0.25 and the second frame ends at 0.5, so 0.25 of its 0.5 seconds have
  // passed. Had it already stepped in the frame that made it, it would be finished by now.
  EXPECT_EQ(host.transform().localScale, glm::vec3(1.0f - 0.75f));  // out-quad at a half
  Run(1, kStep);
  // The start at 0.25 plus the length of 0.5.
  EXPECT_DOUBLE_EQ(maker.endedAt, 0.75);
  EXPECT_EQ(host.transform().localScale, glm::vec3(0.0f));
}

TEST_F(ValueTweens, DelayHoldsTheValueAndTheStartIsReadWhenItEnds) {
  int updates = 0;
  Tween tween =
      Animate(10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; });
  Run(1, kStep);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(tween.IsPlaying());
  value = 4.0f;  // moved by someone else while the tween waits
  Run(2, kStep);
  // The time is now 0.75, a quarter of the way past the 0.5 delay. The start is the 4 set during
  // the wait, so the value is 4 + 6 * 0.25 = 5.5.
  EXPECT_EQ(value, 4.0f + 6.0f * 0.25f);
  // One update comes at 0.5, when the delay ends with progress still zero, and one at 0.75.
  EXPECT_EQ(updates, 2);
  Run(3, kStep);
  EXPECT_EQ(value, 10.0f);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(ValueTweens, UpdateRunsAfterEachStepAndCompletionOnceAfterTheLast) {
  Strings calls;
  Tween tween =
      tweens()
          .To<float>(
              host, [] { return 0.0f; },
              [&](float v) { calls.push_back("set " + std::to_string(static_cast<int>(v * 4))); },
              1.0f, 0.5f)
          .SetEase(Ease::Linear)
          .OnUpdate([&] { calls.push_back("update"); })
          .OnComplete([&] { calls.push_back("complete"); });
  // Two frames finish the half-second tween; the other two show that nothing is called after
  // completion. The setter logs its value times four, so halfway reads as 2 and the end as 4.
  Run(4, kStep);
  EXPECT_EQ(calls, (Strings{"set 2", "update", "set 4", "update", "complete"}));
}

TEST_F(ValueTweens, KillStopsWhereItStandsOrJumpsToTheEnd) {
  struct Case {
    const char* name;
    float delay;
    bool complete;
    float valueAfterKill;
  };
  const Case cases[] = {
      {"running, killed", 0.0f, false, 2.5f},
      {"running, completed", 0.0f, true, 10.0f},
      {"waiting, killed", 5.0f, false, 0.0f},
      {"waiting, completed", 5.0f, true, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    value = 0.0f;
    int completions = 0;
    Tween tween = Animate(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(c.delay).OnComplete([&] {
      ++completions;
    });
    // One frame puts the undelayed tweens at a quarter, 2.5, while those with a delay of 5 are
    // still waiting at 0.
    Run(1, kStep);
    tween.Kill(c.complete);
    EXPECT_EQ(value, c.valueAfterKill);
    EXPECT_EQ(completions, c.complete ? 1 : 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Kill(true);  // a dead handle does nothing
    // 30 frames are 7.5 seconds, longer than the delay and duration together, so a tween that was
    // still alive would have changed the value by now.
    Run(30, kStep);
    EXPECT_EQ(value, c.valueAfterKill);
    EXPECT_EQ(completions, c.complete ? 1 : 0);
  }
}

TEST_F(ValueTweens, CompletionMayDropItselfAndStartTheNextTween) {
  // The pattern of a shake stopped by its own completion step and of a pulse
  // that shrinks back when it has grown.
  Tween grow;
  Tween shrink;
  int completions = 0;
  // The callback holds grow and shrink by reference, so both are declared before it and outlive
  // it.
  grow = Animate(8.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
    ++completions;
    // Clearing the callback first means the Kill(true) after it has no completion left to call.
    // The lambda goes on using its captures after this line, so the running callable must stay
    // alive until it returns.
    grow.OnComplete(nullptr);
    grow.Kill(true);
    shrink = Animate(0.0f, 0.5f).SetEase(Ease::Linear);
  });
  Run(2, kStep);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(value, 8.0f);  // the new tween waits for the next frame
  EXPECT_TRUE(shrink.IsActive());
  Run(1, kStep);
  EXPECT_EQ(value, 4.0f);
  Run(1, kStep);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(ValueTweens, KeepsRunningWhileItsObjectIsInactive) {
  host.SetActive(false);
  Tween move = tweens().MoveLocal(host.transform(), glm::vec3(4, 0, 0), 1.0f).SetEase(Ease::Linear);
  Run(2, kStep);
  EXPECT_EQ(host.transform().localPosition, glm::vec3(2, 0, 0));
  EXPECT_TRUE(move.IsPlaying());
  Run(2, kStep);
  EXPECT_EQ(host.transform().localPosition, glm::vec3(4, 0, 0));
}

TEST_F(ValueTweens, FreedOwnerEndsTheTweenSilently) {
  std::vector<float> seen;
  int completions = 0;
  Tween tween = tweens()
                    .To<float>(
                        host, [] { return 0.0f; }, [&](float v) { seen.push_back(v); }, 1.0f, 1.0f)
                    .OnComplete([&] { ++completions; });
  Run(1, kStep);
  scene->Destroy(host);
  Run(1, kStep);  // the object is freed at the end of this frame
  // Counted after the frame that frees the host, since the tween may still step during that frame.
  const std::size_t stepsBeforeFree = seen.size();
  Run(4, kStep);
  EXPECT_EQ(seen.size(), stepsBeforeFree);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tween.IsActive());
  tween.Kill(true);
  EXPECT_EQ(completions, 0);
}

// Paused, it ends with its freed owner all the same, and the tween system
// lets it go.
TEST_F(ValueTweens, PausedTweenEndsWithItsFreedOwner) {
  auto core = platform::MakeTween<platform::ValueTween<float>>(
      host, [this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
  // Set before the tween is added, so it does not take a single step.
  core->paused = true;
  const Tween tween = tweens().Add(core);
  // The test gives up its own reference, so it is not what keeps the tween alive below.
  core.reset();
  Run(1, kStep);
  scene->Destroy(host);
  Run(2, kStep);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(value, 0.0f);
}

TEST_F(ValueTweens, ShortcutsDriveTheirTransformProperty) {
  GameObject& parent = scene->CreateObject("parent");
  parent.transform().localPosition = glm::vec3(10, 0, 0);
  // With false the local position stays at zero, which puts the host at the parent's world
  // position, (10, 0, 0).
  host.SetParent(&parent, false);
  tweens().Move(host.transform(), glm::vec3(12, 2, 0), 1.0f).SetEase(Ease::Linear);
  tweens().Scale(host.transform(), glm::vec3(3.0f), 1.0f).SetEase(Ease::Linear);
  Run(2, kStep);
  // Move works in world space: halfway from (10, 0, 0) to (12, 2, 0). Its end, seen from the
  // parent, is the local (2, 2, 0) checked below.
  EXPECT_EQ(host.transform().position(), glm::vec3(11, 1, 0));
  EXPECT_EQ(host.transform().localScale, glm::vec3(2.0f));
  Run(2, kStep);
  EXPECT_EQ(host.transform().localPosition, glm::vec3(2, 2, 0));
  EXPECT_EQ(host.transform().localScale, glm::vec3(3.0f));
}

TEST_F(ValueTweens, FadeChangesOnlyTheAlpha) {
  Color colour{0.2f, 0.4f, 0.6f, 1.0f};
  tweens()
      .Fade(
          host, [&] { return colour; }, [&](Color c) { colour = c; }, 0.0f, 1.0f)
      .SetEase(Ease::Linear);
  Run(2, kStep);
  EXPECT_EQ(colour, Color(0.2f, 0.4f, 0.6f, 0.5f));
  colour.r = 0.9f;  // a colour change elsewhere is kept
  Run(2, kStep);
  // The red set halfway survives because each step reads the colour again and replaces its alpha
  // alone.
  EXPECT_EQ(colour, Color(0.9f, 0.4f, 0.6f, 0.0f));
}

TEST_F(ValueTweens, ColourAndVectorValuesBlendPerChannel) {
  Color colour = platform::colors::white;
  glm::vec3 vector(0.0f);
  tweens()
      .To<Color>(
          host, [&] { return colour; }, [&](Color c) { colour = c; }, platform::colors::clear, 1.0f)
      .SetEase(Ease::Linear);
  tweens()
      .To<glm::vec3>(
          host, [&] { return vector; }, [&](glm::vec3 v) { vector = v; }, glm::vec3(4, -8, 2), 1.0f)
      .SetEase(Ease::Linear);
  Run(1, kStep);
  // A quarter of the way from white to clear takes a quarter off all four channels, alpha
  // included.
  EXPECT_EQ(colour, Color(0.75f));
  EXPECT_EQ(vector, glm::vec3(1, -2, 0.5f));
}

}  // namespace
