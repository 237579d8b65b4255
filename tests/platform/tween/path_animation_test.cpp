/*
 * Walks an object along a short path and checks its position, loop counts and completion at chosen
 * times. The fixture sets up the path and counts its callbacks; each test then advances frames and
 * compares positions worked out from one unit a second. Tests on an active object first run one
 * frame that only starts the path, so elapsed walking time is counted after it.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/scene/Scene.h"
#include "platform/tween/PathAnimation.h"
#include "platform/tween/Tween.h"
#include "support/Fresh.h"

namespace {

using platform::Ease;
using platform::GameObject;
using platform::PathAnimation;
using platform::PathSpace;

constexpr float kStep = 0.5f;

// An object at the origin with a path of 4 then 3 units, walked at one unit a
// second; the first frame runs Start, which makes the path, and it moves from
// the next one on.
class Paths : public testing_support::Fresh {
 protected:
  PathAnimation& MakePath(GameObject& object, int loops = 1) {
    PathAnimation& path = object.AddComponent<PathAnimation>();
    // Only the later points are listed; the object's own position is the start. From the origin
    // this gives 4 + 3 = 7 units, which matches the duration of 7 seconds.
    path.waypoints = {{4, 0, 0}, {4, 3, 0}};
    path.duration = 7.0f;
    path.ease = Ease::Linear;
    path.loops = loops;
    path.onLoopComplete.Add([this] { ++loopsDone; });
    path.onComplete.Add([this] { ++completions; });
    return path;
  }
  // Runs `seconds` of frames.
  void For(float seconds) { RunSeconds(seconds, kStep); }
  glm::vec3 At() const { return walker.transform().position(); }

  // Initialized after the base class, which provides the scene used here.
  GameObject& walker = scene->CreateObject("walker");
  int loopsDone = 0;
  int completions = 0;
};

// Compares by distance with a small tolerance, since positions are interpolated in floats.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
      << "at (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST_F(Paths, WalksTheStretchesAtAnEvenSpeedAndFinishes) {
  MakePath(walker);
  Run(1, kStep);
  ExpectNear(At(), {0, 0, 0});
  For(2);
  ExpectNear(At(), {2, 0, 0});
  // Five seconds in total: 4 units use up the first stretch and 1 goes into the second, hence (4,
  // 1, 0).
  For(3);
  ExpectNear(At(), {4, 1, 0});
  For(2);
  ExpectNear(At(), {4, 3, 0});
  EXPECT_EQ(loopsDone, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(walker.GetComponent<PathAnimation>()->isPlaying());
}

TEST_F(Paths, LocalWaypointsFollowTheParentAndWorldOnesDoNot) {
  GameObject& parent = scene->CreateObject("parent");
  parent.transform().localPosition = glm::vec3(10, 0, 0);
  for (PathSpace space : {PathSpace::Local, PathSpace::World}) {
    SCOPED_TRACE(space == PathSpace::Local ? "local" : "world");
    GameObject& child = scene->CreateObject("child", &parent);
    // Both children start at the origin of their own space: world (10, 0, 0) is local zero under
    // the parent, while the other child stands at world zero.
    child.transform().setPosition(space == PathSpace::Local ? glm::vec3(10, 0, 0) : glm::vec3(0));
    PathAnimation& path = MakePath(child);
    path.space = space;
    Run(1, kStep);
    For(2);
    ExpectNear(child.transform().position(),
               space == PathSpace::Local ? glm::vec3(12, 0, 0) : glm::vec3(2, 0, 0));
  }
}

TEST_F(Paths, PausedAndPlayedAgainGoesOnFromWhereItStood) {
  PathAnimation& path = MakePath(walker);
  Run(1, kStep);
  For(2);
  path.Pause();
  EXPECT_FALSE(path.isPlaying());
  walker.SetActive(false);
  For(3);
  // Reactivating the object does not resume a paused path; only Play does.
  walker.SetActive(true);
  ExpectNear(At(), {2, 0, 0});
  path.Play();
  EXPECT_TRUE(path.isPlaying());
  For(1);
  ExpectNear(At(), {3, 0, 0});
}

TEST_F(Paths, RunsOnWhileItsObjectIsInactive) {
  MakePath(walker);
  Run(1, kStep);
  walker.SetActive(false);
  For(3);
  ExpectNear(At(), {3, 0, 0});
}

TEST_F(Paths, PlayBeforeItsObjectEverWokeStartsFromWhereTheObjectStands) {
  walker.SetActive(false);
  walker.transform().localPosition = glm::vec3(-1, 0, 0);
  PathAnimation& path = MakePath(walker);
  // The path runs from -1 to 4 and then up 3, which is 5 + 3 = 8 units, so 8 seconds keep the
  // speed at one unit a second.
  path.duration = 8.0f;  // one more unit to walk
  // Play makes the path itself, so no starting frame is needed and two seconds lead from -1 to 1.
  path.Play();
  For(2);
  ExpectNear(At(), {1, 0, 0});
  path.Pause();
  walker.SetActive(true);  // Start finds the path made and paused, and leaves it so
  For(2);
  ExpectNear(At(), {1, 0, 0});
}

TEST_F(Paths, LoopsRestartFromTheStartPoint) {
  struct Case {
    int loops;
    float seconds;
    int loopsDone;
    int completions;
    bool playing;
    glm::vec3 at;
  };
  // A loop takes 7 seconds. At 7.5 the second loop is half a unit in; at 30 the endless path, with
  // loops at -1, has done 4 loops in 28 seconds and walked 2 units more.
  const Case cases[] = {
      {2, 7.5f, 1, 0, true, {0.5f, 0, 0}},
      {2, 14.0f, 2, 1, false, {4, 3, 0}},
      {2, 20.0f, 2, 1, false, {4, 3, 0}},
      {-1, 30.0f, 4, 0, true, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops, " << c.seconds << " s");
    GameObject& object = scene->CreateObject("looper");
    PathAnimation& path = MakePath(object, c.loops);
    Run(1, kStep);  // also frees the looper of the case before
    // Cleared after the starting frame, so counts from the previous case do not carry over.
    loopsDone = completions = 0;
    For(c.seconds);
    ExpectNear(object.transform().position(), c.at);
    EXPECT_EQ(loopsDone, c.loopsDone);
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(path.isPlaying(), c.playing);
    scene->Destroy(object);
  }
}

TEST_F(Paths, FinishedPathStaysFinished) {
  PathAnimation& path = MakePath(walker);
  Run(1, kStep);
  For(8);
  // The path ended after 7 of the 8 seconds; playing it again neither restarts it nor completes it
  // a second time.
  path.Play();
  For(2);
  ExpectNear(At(), {4, 3, 0});
  EXPECT_FALSE(path.isPlaying());
  EXPECT_EQ(completions, 1);
}

TEST_F(Paths, TimeScaleSetsTheSpeedAndCanBeAnimated) {
  PathAnimation& path = MakePath(walker);
  path.setTimeScale(2.0f);  // before the path is made
  Run(1, kStep);
  For(1);
  ExpectNear(At(), {2, 0, 0});
  // A scale of zero holds the object in place without pausing the path.
  path.setTimeScale(0.0f);
  For(1);
  ExpectNear(At(), {2, 0, 0});
  platform::Tween ramp = path.TweenTimeScale(1.0f, 1.0f);
  For(1);
  EXPECT_FALSE(ramp.IsActive());
  EXPECT_EQ(path.timeScale(), 1.0f);
  // While the scale climbs from 0 to 1 the object covers more than nothing but less than a full
  // unit. The exact amount depends on how the frames sample the ramp, so only bounds are checked.
  const float afterRamp = At().x;
  EXPECT_GT(afterRamp, 2.0f);
  EXPECT_LT(afterRamp, 3.0f);
  For(1);
  // Back at normal speed it gains exactly one unit. Having started below 3 it is still short of
  // the corner at 4, so y stays 0.
  ExpectNear(At(), {afterRamp + 1.0f, 0, 0});
}

TEST_F(Paths, DestroyedObjectEndsItsPathSilently) {
  MakePath(walker);
  Run(1, kStep);
  For(2);
  scene->Destroy(walker);
  // Ten seconds exceed the 5 that were left, so a path that outlived its object would have fired
  // both callbacks by now.
  For(10);
  EXPECT_EQ(loopsDone, 0);
  EXPECT_EQ(completions, 0);
}

}  // namespace
