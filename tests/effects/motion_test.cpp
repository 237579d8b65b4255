/*
 * Checks the small motion components by stepping a scene a known number of frames and comparing
 * the transform with worked-out values. The shake tests rest on one idea: an object is either
 * exactly at its rest pose or visibly away from it, and isAnim tells whether a shake is pending or
 * running. The remaining tests cover turning, roll clearing and bobbing, where the result after a
 * given number of frames can be calculated directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "effects/Floating.h"
#include "effects/LockRotation.h"
#include "effects/Rotation.h"
#include "effects/Shake.h"
#include "platform/device/Random.h"
#include "platform/scene/Scene.h"
#include "support/Fresh.h"

namespace {

using platform::GameObject;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(actual[axis], expected[axis], tolerance) << "axis " << axis;
  }
}

// A quaternion and its negative describe the same rotation, so the absolute dot product is
// compared with 1 instead of comparing the components.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

// ---- Shake -----------------------------------------------------------------

class ShakeTest : public testing_support::Fresh {
 protected:
  Shake& MakeShake(Shake::ShakeType type = Shake::ShakeType::SCALE) {
    GameObject& object = scene->CreateObject("Label");
    object.transform().localPosition = kRestPosition;
    object.transform().localScale = kRestScale;
    auto& shake = object.AddComponent<Shake>();
    shake.shakeType = type;
    return shake;
  }

  // Exact comparison on purpose: a shake has to put back the very values it started from, not come
  // close to them.
  static bool AtRest(const Shake& shake) {
    const platform::Transform& t = shake.transform();
    return t.localPosition == kRestPosition && t.localScale == kRestScale &&
           t.localRotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  }

  // The rest position and scale differ from zero and one, so that a reset to default values cannot
  // pass for a return to rest.
  static constexpr glm::vec3 kRestPosition{1.0f, 2.0f, 3.0f};
  static constexpr glm::vec3 kRestScale{2.0f, 2.0f, 2.0f};
  // An eighth of a second is exact in binary, so frame times add up without rounding: eight frames
  // are exactly one second.
  static constexpr float kFrame = 0.125f;
};

TEST_F(ShakeTest, ShakesOnlyItsChosenPropertyAndReturnsToRest) {
  const Shake::ShakeType types[] = {Shake::ShakeType::POSITION, Shake::ShakeType::ROTATION,
                                    Shake::ShakeType::SCALE};
  for (const Shake::ShakeType type : types) {
    SCOPED_TRACE(static_cast<int>(type));
    Shake& shake = MakeShake(type);
    shake.StartShake();
    EXPECT_TRUE(shake.isAnim());
    // At 0.375 s the shake is under way; the five frames further down complete the second. Each
    // comparison below must hold for the chosen type and fail for the other two.
    Run(3, kFrame);
    const platform::Transform& t = shake.transform();
    EXPECT_EQ(t.localPosition != kRestPosition, type == Shake::ShakeType::POSITION);
    EXPECT_EQ(t.localRotation != glm::quat(1, 0, 0, 0), type == Shake::ShakeType::ROTATION);
    EXPECT_EQ(t.localScale != kRestScale, type == Shake::ShakeType::SCALE);

    Run(5, kFrame);  // one second in all
    EXPECT_FALSE(shake.isAnim());
    EXPECT_TRUE(AtRest(shake));
  }
}

TEST_F(ShakeTest, WaitsForItsStartDelay) {
  Shake& shake = MakeShake();
  shake.delayAtStart = 0.5f;
  shake.StartShake();
  // Four frames are exactly the 0.5 s of delay, and the label has not moved yet; the fifth frame
  // is the first to shake it. The shake counts as animating during the wait too.
  Run(4, kFrame);
  EXPECT_TRUE(AtRest(shake));
  EXPECT_TRUE(shake.isAnim());
  Run(1, kFrame);
  EXPECT_FALSE(AtRest(shake));
}

TEST_F(ShakeTest, StartingAgainEndsTheRunningShakeAtItsEndValuesAndStartsAFreshOne) {
  Shake& shake = MakeShake();
  shake.StartShake();
  Run(4, kFrame);
  ASSERT_FALSE(AtRest(shake));

  shake.StartShake();
  EXPECT_TRUE(AtRest(shake));
  EXPECT_TRUE(shake.isAnim());
  // Had the first shake's clock gone on, it would have run out after four of these frames. At
  // seven, 0.875 s, the new shake still runs, and the eighth ends it.
  Run(7, kFrame);  // the fresh shake runs its whole second from here
  EXPECT_TRUE(shake.isAnim());
  EXPECT_FALSE(AtRest(shake));
  Run(1, kFrame);
  EXPECT_FALSE(shake.isAnim());
  EXPECT_TRUE(AtRest(shake));
}

TEST_F(ShakeTest, StoppingEndsAtOnceAndDoesNothingWhenIdle) {
  Shake& shake = MakeShake();
  shake.StopShake();
  EXPECT_FALSE(shake.isAnim());

  shake.loop = true;
  shake.StartShake();
  Run(2, kFrame);
  shake.StopShake();
  EXPECT_FALSE(shake.isAnim());
  EXPECT_TRUE(AtRest(shake));
  // Five seconds, enough for a loop that had only been paused to start again.
  Run(40, kFrame);  // no further loop
  EXPECT_TRUE(AtRest(shake));
}

TEST_F(ShakeTest, ALoopingShakePausesARandomTimeInItsDelayRange) {
  constexpr float kStep = 0.05f;
  // A fixed seed makes the drawn pauses the same in every run.
  platform::Random::InitState(11);
  Shake& shake = MakeShake();
  shake.duration = 0.5f;
  shake.loop = true;
  shake.loopDelayFrom = 2.0f;
  shake.loopDelayTo = 4.0f;
  shake.StartShake();

  // Lengths of the still stretches between shakes, in frames.
  std::vector<int> pauses;
  int still = 0;
  bool shaken = false;
  // 800 frames are 40 s. A round is a 0.5 s shake and a pause of at most 4 s, so at least eight
  // rounds fit, comfortably more than the five pauses asked for below.
  for (int frame = 0; frame < 800; ++frame) {
    Run(1, kStep);
    ASSERT_TRUE(shake.isAnim());
    if (AtRest(shake)) {
      ++still;
      continue;
    }
    // The still frames before the first shake are no pause between shakes, and a single still
    // frame may be a shake passing through its rest pose, so neither is counted.
    if (shaken && still > 1) pauses.push_back(still);
    shaken = true;
    still = 0;
  }
  ASSERT_GE(pauses.size(), 5u);
  for (const int frames : pauses) {
    // Pauses are measured in whole frames, so they may come out one frame short or up to two
    // frames long.
    EXPECT_GE(frames * kStep, 2.0f - kStep);
    EXPECT_LE(frames * kStep, 4.0f + 2 * kStep);
  }
  // At least two lengths must differ, which shows that the pause is drawn anew instead of once.
  EXPECT_GT(std::set<int>(pauses.begin(), pauses.end()).size(), 1u);
}

TEST_F(ShakeTest, StartOnEnableShakesWhileActive) {
  Shake& shake = MakeShake();
  shake.startOnEnable = true;
  shake.loop = true;
  GameObject& object = shake.gameObject();
  // The object was already active when startOnEnable was set, so it has to be switched off and on
  // again for the setting to take effect.
  object.SetActive(false);
  EXPECT_FALSE(shake.isAnim());

  object.SetActive(true);
  EXPECT_TRUE(shake.isAnim());
  Run(3, kFrame);
  EXPECT_FALSE(AtRest(shake));

  object.SetActive(false);
  EXPECT_FALSE(shake.isAnim());
  EXPECT_TRUE(AtRest(shake));
  Run(40, kFrame);
  EXPECT_TRUE(AtRest(shake));
}

TEST_F(ShakeTest, DestroyingTheComponentEndsItsShake) {
  Shake& shake = MakeShake();
  shake.loop = true;
  shake.StartShake();
  Run(2, kFrame);
  // Taken before the destruction, since the component may not be used afterwards while its object
  // lives on.
  GameObject& object = shake.gameObject();
  scene->Destroy(shake);
  Run(40, kFrame);  // the ends of further shakes would call into the freed component
  EXPECT_EQ(object.transform().localScale, kRestScale);
}

// ---- Rotation, LockRotation, Floating -----------------------------------------

using MotionTest = testing_support::Fresh;

TEST_F(MotionTest, RotationTurnsAboutItsOwnAxisByItsSpeedEveryFrame) {
  const struct {
    RotationType type;
    glm::vec3 axis;
  } cases[] = {{RotationType::x, {1, 0, 0}},
               {RotationType::y, {0, 1, 0}},
               {RotationType::z, {0, 0, 1}},
               {RotationType::None, {0, 0, 0}}};
  // With a tilted start, turning about the object's own axis differs from turning about the
  // world's for y and z; for x, the axis of the tilt, both give the same.
  const glm::quat tilt = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto& spin = scene->CreateObject("Coin").AddComponent<Rotation>();
    spin.Type = c.type;
    spin.transform().localRotation = tilt;
    Run(3, 0.2f);
    EXPECT_EQ(spin.pos, c.axis);
    // Multiplying on the right turns about the object's own axis. The three frames make 15 degrees
    // together, 5 each; type None has a zero axis and must leave the tilt alone.
    const glm::quat turned =
        c.axis == glm::vec3(0.0f) ? tilt : tilt * glm::angleAxis(glm::radians(15.0f), c.axis);
    ExpectSameRotation(spin.transform().localRotation, turned);
    scene->Destroy(spin.gameObject());
  }
}

TEST_F(MotionTest, LockRotationClearsTheRollAndKeepsPitchAndYaw) {
  auto& lock = scene->CreateObject("Label").AddComponent<LockRotation>();
  lock.transform().setLocalEulerAngles({30.0f, 45.0f, 10.0f});
  Run(1);
  ExpectNear(lock.transform().localEulerAngles(), {30.0f, 45.0f, 0.0f}, 1e-3f);
}

TEST_F(MotionTest, FloatingBobsAboutWhereItStarted) {
  GameObject& parent = scene->CreateObject("Panel");
  // The offset parent sets world and local position apart: oldPos must be 11 on x, the world
  // value, not the local 1.
  parent.transform().localPosition = {10.0f, 0.0f, 0.0f};
  auto& bob = scene->CreateObject("Bonus", &parent).AddComponent<Floating>();
  bob.transform().localPosition = {1.0f, 2.0f, 3.0f};

  Run(1);
  EXPECT_EQ(bob.oldPos, glm::vec3(11.0f, 2.0f, 3.0f));
  // The phase grows by 0.03 per frame, and the height is the start plus 0.2 times its cosine, so
  // the first frame already lies almost 0.2 above the start.
  ExpectNear(bob.transform().position(), {11.0f, 2.0f + std::cos(0.03f) * 0.2f, 3.0f});
  // 105 frames give a phase of 3.15, just past half a turn, so the cosine is about -1 and the
  // height about 1.8. The longer frames must make no difference.
  Run(104, 0.5f);  // per frame, whatever its length: half a bob at 105 frames
  ExpectNear(bob.transform().position(), {11.0f, 2.0f + std::cos(105 * 0.03f) * 0.2f, 3.0f});
  EXPECT_LT(bob.transform().position().y, 2.0f - 0.19f);
}

}  // namespace
