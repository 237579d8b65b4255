/*
 * Drives the touch effects with queued touches and checks the three things they act on: the
 * bursts, the follower and the hint hand. The fixture builds a small scene with a flat camera, so
 * that screen points turn into round world positions. Touches are queued first and take effect in
 * the next stepped frame, so each test alternates between queueing input and running frames. Burst
 * lifetimes are short and fixed, which lets tests count frames to know whether one should still
 * exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/FollowCameraEffects.h"
#include "platform/device/Input.h"
#include "platform/device/Log.h"
#include "platform/device/Screen.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "support/Fresh.h"

namespace {

using platform::GameObject;
using platform::Input;
using platform::TouchAction;

// Positions pass through the camera's float arithmetic, so they are compared with a small
// tolerance on each axis.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(actual[axis], expected[axis], 1e-4f) << "axis " << axis;
  }
}

// A flat camera 12 units in front of the effect object, 100 pixels to the
// unit: the screen point (810, 1440) lies over (2.7, 4.8) at the effect's z.
class TouchEffects : public testing_support::Fresh {
 protected:
  TouchEffects() {
    platform::Screen::SetSize(1080, 1920);
    // Lives to the end of the constructor, so that the component's fields are all filled in before
    // it starts.
    platform::Scene::Construction building(*scene);
    GameObject& view = scene->CreateObject("uiCamera");
    view.transform().setPosition({0, 0, -10});
    auto& camera = view.AddComponent<platform::Camera>();
    camera.orthographic = true;
    // Half the visible height in units: 19.2 units over 1920 pixels is 100 pixels to the unit. The
    // screen centre (540, 960) is the origin, so 810 gives (810 - 540) / 100 = 2.7 and 1440 gives
    // 4.8.
    camera.orthographicSize = 9.6f;
    root = &scene->CreateObject("bursts");
    hand = &scene->CreateObject("hand");
    // Starts hidden, so that a visible hand in a test can only be the effects' doing.
    hand->SetActive(false);
    GameObject& follower = scene->CreateObject("follower");
    follower.transform().setPosition({0, 0, 2});
    effects = &follower.AddComponent<FollowCameraEffects>();
    effects->Root = platform::Ref<GameObject>(*root);
    effects->uiCamera = platform::Ref<platform::Camera>(camera);
    effects->hand = platform::Ref<GameObject>(*hand);
    effects->particleTemplate = Burst(false);
  }

  // Five particles at once, gone after half a second.
  static platform::Template Burst(bool loop) {
    // The function runs later, when a burst is made, so loop is captured by value.
    return {"burst", [loop](GameObject& root) {
              auto& effect = root.AddComponent<platform::ParticleEffect>();
              effect.playOnAwake = false;
              effect.loop = loop;
              effect.duration = 0.25f;
              effect.emission.rateOverTime = 0.0f;
              effect.emission.bursts = {{0.0f, 5}};
              effect.startLifetime = 0.5f;
            }};
  }

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // Must come before the step, so that the scene sees the queued touches as this frame's
      // input.
      Input::BeginFrame();
      scene->Step(1.0f / 60.0f);
    }
  }

  // Down and up are played in separate frames, so there is one frame in which the finger rests on
  // the screen. A tap therefore takes two frames.
  void Tap(glm::vec2 at, int fingerId = 0) {
    Input::QueueTouch(fingerId, TouchAction::Down, at);
    Frame();
    Input::QueueTouch(fingerId, TouchAction::Up, at);
    Frame();
  }

  GameObject& follower() const { return effects->gameObject(); }

  GameObject* root = nullptr;
  GameObject* hand = nullptr;
  FollowCameraEffects* effects = nullptr;
};

TEST_F(TouchEffects, HintHandShowsUntilTheFirstTouch) {
  Frame(3);
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_EQ(effects->FollowObj.get(), &follower());
  Tap({100, 100});
  EXPECT_FALSE(hand->activeSelf());
  Frame(30);
  EXPECT_FALSE(hand->activeSelf()) << "it does not come back";
}

TEST_F(TouchEffects, ABurstPlaysWhereATouchBeginsAndTheFollowerTracksTheFinger) {
  Frame();
  Input::QueueTouch(0, TouchAction::Down, {810, 1440});
  Frame();
  ASSERT_EQ(effects->particleSystems.size(), 1u);
  platform::ParticleEffect& burst = *effects->particleSystems[0];
  EXPECT_EQ(burst.gameObject().parent(), root);
  ExpectNear(burst.transform().position(), {2.7f, 4.8f, 2.0f});
  EXPECT_EQ(burst.transform().localScale, glm::vec3(1.5f));
  EXPECT_TRUE(burst.isPlaying());
  ExpectNear(follower().transform().position(), {2.7f, 4.8f, 2.0f});

  // Held and dragged: the follower goes along, no second burst.
  for (float x : {700.0f, 600.0f, 540.0f}) {
    Input::QueueTouch(0, TouchAction::Move, {x, 960});
    Frame();
  }
  // The last move went to the screen centre, so the follower must end at the origin, still at its
  // own depth of 2.
  Frame(5);
  ExpectNear(follower().transform().position(), {0, 0, 2});
  EXPECT_EQ(effects->particleSystems.size(), 1u);
  EXPECT_EQ(root->children().size(), 1u);

  // Lifted and touched again: a second burst.
  Input::QueueTouch(0, TouchAction::Up, {540, 960});
  // The lift has to be seen before the next touch for that one to count as new. Its point lies
  // left of and below the centre: (270 - 540) / 100 = -2.7 and (480 - 960) / 100 = -4.8.
  Frame(2);
  Input::QueueTouch(0, TouchAction::Down, {270, 480});
  Frame();
  ASSERT_EQ(effects->particleSystems.size(), 2u);
  ExpectNear(effects->particleSystems[1]->transform().position(), {-2.7f, -4.8f, 2.0f});
}

TEST_F(TouchEffects, TwoFingersMoveNothingAndSpawnNothing) {
  Frame();
  Input::QueueTouch(0, TouchAction::Down, {810, 1440});
  // Both fingers land in the same frame, so the touch count goes from 0 to 2 and is never 1, the
  // count that would start a burst.
  Input::QueueTouch(1, TouchAction::Down, {270, 480});
  Frame(10);
  EXPECT_TRUE(effects->particleSystems.empty());
  EXPECT_TRUE(root->children().empty());
  // Compared exactly, because the follower must not have been written to at all.
  EXPECT_EQ(follower().transform().position(), glm::vec3(0, 0, 2));
  EXPECT_TRUE(hand->activeSelf());
}

TEST_F(TouchEffects, TheTouchCountThatDrivesTheFollowerIsConfigurable) {
  effects->touchCount = 2;
  Frame();
  Input::QueueTouch(0, TouchAction::Down, {810, 1440});
  Frame(3);
  EXPECT_TRUE(effects->particleSystems.empty()) << "one finger is not enough";
  // The second finger brings the count to 2, and only then does the burst appear. It is the first
  // finger's point that the follower takes.
  Input::QueueTouch(1, TouchAction::Down, {270, 480});
  Frame();
  ASSERT_EQ(effects->particleSystems.size(), 1u);
  SCOPED_TRACE("the first finger leads");
  ExpectNear(follower().transform().position(), {2.7f, 4.8f, 2.0f});
}

TEST_F(TouchEffects, FinishedBurstsAreRemovedAndLoopingOnesStay) {
  Frame();
  Tap({810, 1440});
  ASSERT_EQ(root->children().size(), 1u);
  // A Ref turns false once its object is destroyed, so it can be tested after the removal, when a
  // plain reference would dangle.
  const platform::Ref<platform::ParticleEffect> burst = effects->particleSystems[0];
  Frame(20);  // a third of a second in, the particles still fly
  ASSERT_TRUE(burst);
  EXPECT_FALSE(burst->isStopped());
  // The particles live 0.5 s. After the tap and 20 frames about 0.37 s have passed; these 30 bring
  // it to about 0.87 s, well past their end.
  Frame(30);
  EXPECT_FALSE(burst) << "the finished burst is gone";
  EXPECT_TRUE(effects->particleSystems.empty());
  EXPECT_TRUE(root->children().empty());

  effects->particleTemplate = Burst(true);
  Tap({810, 1440});
  // Five seconds, many times the effect's 0.25 s duration, so a removal at the end of a cycle
  // would show.
  Frame(300);
  ASSERT_EQ(effects->particleSystems.size(), 1u);
  EXPECT_TRUE(effects->particleSystems[0]->isPlaying());
}

TEST_F(TouchEffects, ACancelledTouchLetsTheNextTouchBurstToo) {
  Frame();
  Input::QueueTouch(0, TouchAction::Down, {810, 1440});
  Frame();
  // A cancel must end the touch as a lift does; if the finger still counted as down, the tap below
  // would add no second burst.
  Input::QueueTouch(0, TouchAction::Cancel, {810, 1440});
  Frame(2);
  Tap({270, 480});
  EXPECT_EQ(effects->particleSystems.size(), 2u);
}

TEST_F(TouchEffects, WithoutATemplateATouchIsFollowedAndTheFaultReported) {
  // An empty template leaves nothing to create, yet the touch must still move the follower. The
  // log line names the object concerned, here "follower".
  effects->particleTemplate = {};
  Frame();
  Tap({810, 1440});
  ExpectNear(follower().transform().position(), {2.7f, 4.8f, 2.0f});
  EXPECT_TRUE(root->children().empty());
  ASSERT_FALSE(platform::Log::Lines().empty());
  EXPECT_NE(platform::Log::Lines().back().text.find("\"follower\": no burst template"),
            std::string::npos);
}

}  // namespace
