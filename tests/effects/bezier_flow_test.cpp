/*
 * Drives a particle stream whose Bezier chain is mirrored by scene objects, one handle for each
 * control point. Edits travel both ways: a raised change in the chain moves, renames or removes
 * handles at once, while a handle that is moved or destroyed reaches the chain during a scene
 * step, which is why those tests call Run before looking at the points. On each step the stream
 * also places its particles along the chain by age. The fixture's offset and scale make a mix-up
 * of local and world space show as wrong numbers.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "effects/BezierCurvePointInformer.h"
#include "effects/ParticlesAnimatedBezierFlowController.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "support/Fresh.h"
#include "support/LogLines.h"

namespace {

using platform::GameObject;
using testing_support::ErrorLines;
using Points = std::vector<glm::vec3>;

constexpr float kStep = 0.25f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(actual[axis], expected[axis], tolerance) << "axis " << axis;
  }
}

// A particle stream placed away from the origin and scaled, so that local and
// world points differ: world = 2 * local + (10, 0, 5).
class BezierFlow : public testing_support::Fresh {
 protected:
  BezierFlow() {
    platform::Scene::Construction building(*scene);
    stream = &scene->CreateObject("stream");
    stream->transform().localPosition = {10, 0, 5};
    stream->transform().localScale = glm::vec3(2);
    effect = &stream->AddComponent<platform::ParticleEffect>();
    // With no emission and no start speed, the only particles and velocities are those a test or
    // the flow controller sets.
    effect->emission.rateOverTime = 0.0f;
    effect->startSpeed = 0.0f;
    flow = &stream->AddComponent<ParticlesAnimatedBezierFlowController>();
  }

  static glm::vec3 World(const glm::vec3& local) { return local * 2.0f + glm::vec3(10, 0, 5); }

  // Two curves laid out through the chain's editing, handles and all.
  void MakeTwoCurves() {
    BezierLogic& chain = flow->BezierLogic();
    chain.AddPoint();
    // End points 0, 3 and 6 are placed before the handles because moving an end point carries its
    // neighbours along. Placing 2 and 4 first would let the later move of 3 shift them away from
    // their intended places.
    for (int i : {0, 3, 6, 1, 2, 4, 5}) chain.SetControlPoint(i, kTwoCurves[i], true);
    Run(1, kStep);
  }

  GameObject& Handle(const std::string& name) {
    GameObject* handle = scene->Find(name);
    // Throwing ends the test with the missing name instead of letting a caller dereference null.
    if (!handle) throw std::runtime_error("no handle " + name);
    return *handle;
  }

  std::vector<std::string> HandleNames() const {
    std::vector<std::string> names;
    for (BezierCurvePointInformer* informer : flow->GetInformers()) {
      // Index and object name are joined so that one comparison catches a handle that was renamed
      // but not renumbered, or the reverse.
      names.push_back(std::to_string(informer->Index) + " " + informer->gameObject().name());
    }
    return names;
  }

  const Points kTwoCurves{{0, 0, 0},  {1, 1, 0},  {2, 1, 0}, {3, 0, 0},
                          {4, -1, 0}, {5, -1, 0}, {6, 0, 0}};
  GameObject* stream = nullptr;
  platform::ParticleEffect* effect = nullptr;
  ParticlesAnimatedBezierFlowController* flow = nullptr;
};

struct HandleCase {
  int index;
  std::string name;
  std::string parent;
};

TEST_F(BezierFlow, EachControlPointGetsAHandleOnItsEndPoint) {
  // The default curve's four points grow to seven. Indices divisible by 3 are end points and hang
  // on the stream; the others are angle handles and hang on the nearest end point. Index 4 is
  // angle_out_1, just after end point 3, and index 5 is angle_in_2, just before end point 6.
  flow->BezierLogic().AddPoint();
  const std::vector<HandleCase> expected{
      {0, "control_point_0", "stream"},      {1, "angle_out_0", "control_point_0"},
      {2, "angle_in_1", "control_point_1"},  {3, "control_point_1", "stream"},
      {4, "angle_out_1", "control_point_1"}, {5, "angle_in_2", "control_point_2"},
      {6, "control_point_2", "stream"}};
  for (const HandleCase& c : expected) {
    SCOPED_TRACE(c.name);
    BezierCurvePointInformer* informer = flow->GetInformer(c.index);
    ASSERT_NE(informer, nullptr);
    EXPECT_EQ(informer->gameObject().name(), c.name);
    EXPECT_EQ(informer->gameObject().parent()->name(), c.parent);
    EXPECT_EQ(informer->Index, c.index);
    EXPECT_EQ(informer->Controller.get(), flow);
    EXPECT_FALSE(informer->HasToBeDestroyed.has_value());
    ExpectNear(informer->transform().position(),
               World(flow->BezierLogic().GetControlPoint(c.index)));
  }
  EXPECT_EQ(flow->GetInformer(7), nullptr);

  Run(3, kStep);
  EXPECT_EQ(flow->GetInformers().size(), 7u) << "the handles register again after Start";
  EXPECT_EQ(flow->BezierLogic().ControlPointCount(), 7);
}

TEST_F(BezierFlow, MovingAHandleMovesItsPointAndAnEndPointTakesItsHandlesAlong) {
  MakeTwoCurves();
  Handle("angle_out_0").transform().setPosition(World({1, 3, 0}));
  Handle("control_point_1").transform().setPosition(World({3, 0, 2}));
  Run(1, kStep);
  // End point 3 moved by (0, 0, 2), so its neighbours 2 and 4 gain the same z. The shift must be
  // applied once: carrying them both as scene children and again through the chain would give z =
  // 4.
  const Points expected{{0, 0, 0},  {1, 3, 0},  {2, 1, 2}, {3, 0, 2},
                        {4, -1, 2}, {5, -1, 0}, {6, 0, 0}};
  const Points& points = flow->BezierLogic().Points();
  ASSERT_EQ(points.size(), expected.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE("point " + std::to_string(i));
    ExpectNear(points[i], expected[i]);
  }
}

TEST_F(BezierFlow, EditingAPointMovesItsHandleAndTheHandlesHoldStill) {
  MakeTwoCurves();
  flow->BezierLogic().SetControlPoint(6, {8, 0, 0}, true);
  // Checked before any step, so the raised move event has to place the handles immediately. Point
  // 6 moves by (2, 0, 0), which takes point 5 from (5, -1, 0) to (7, -1, 0).
  ExpectNear(Handle("control_point_2").transform().position(), World({8, 0, 0}));
  ExpectNear(Handle("angle_in_2").transform().position(), World({7, -1, 0}));
  // Several steps pass to show that reading the handles back does not shift the points again or
  // let them drift.
  Run(3, kStep);
  ExpectNear(flow->BezierLogic().GetControlPoint(5), {7, -1, 0});
  ExpectNear(flow->BezierLogic().GetControlPoint(6), {8, 0, 0});
}

TEST_F(BezierFlow, APointMovedQuietlyGoesBackToItsStillHandleAndFollowsTheStreamsScale) {
  MakeTwoCurves();
  Run(2, kStep);
  // Passing false raises no move event, so the handle is not told and stays put. On the next step
  // the handle's place wins and overwrites the quiet edit.
  flow->BezierLogic().SetControlPoint(4, {9, 9, 9}, false);
  Run(1, kStep);
  ExpectNear(flow->BezierLogic().GetControlPoint(4), {4, -1, 0});
  // The handle keeps its world place while the stream grows: its point shrinks.
  const glm::vec3 world = Handle("angle_out_1").transform().position();
  stream->transform().localScale = glm::vec3(4);
  Handle("angle_out_1").transform().setPosition(world);
  Run(1, kStep);
  // The handle stands at world (18, -2, 5). Less the stream's offset that is (8, -2, 0), and
  // divided by the new scale of 4 it gives local (2, -0.5, 0), half of the old (4, -1, 0).
  ExpectNear(flow->BezierLogic().GetControlPoint(4), (world - glm::vec3(10, 0, 5)) / 4.0f);
}

// Removing the middle end point, by the chain or by deleting its handle,
// leaves the outer curve ends and renames the handles after it down by one.
struct MiddleRemovalCase {
  std::string name;
  bool byDeletingTheHandle;
};

class RemovingTheMiddle : public BezierFlow,
                          public testing::WithParamInterface<MiddleRemovalCase> {};

TEST_P(RemovingTheMiddle, LeavesTheOuterPointsAndRenamesTheHandlesAfterIt) {
  MakeTwoCurves();
  if (GetParam().byDeletingTheHandle) {
    // The two angle handles are children of this object and go with it. They must not be reported
    // as forbidden deletions of their own, which the empty error list at the end confirms.
    scene->Destroy(Handle("control_point_1"));
  } else {
    flow->BezierLogic().RemovePoint(3, true);
  }
  Run(3, kStep);

  // End point 3 goes together with its handles 2 and 4. Old points 5 and 6 move down to indices 2
  // and 3, so their handles become angle_in_1 and control_point_1.
  const Points expected{kTwoCurves[0], kTwoCurves[1], kTwoCurves[5], kTwoCurves[6]};
  const Points& points = flow->BezierLogic().Points();
  ASSERT_EQ(points.size(), expected.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE("point " + std::to_string(i));
    ExpectNear(points[i], expected[i]);
  }
  EXPECT_EQ(HandleNames(), (std::vector<std::string>{"0 control_point_0", "1 angle_out_0",
                                                     "2 angle_in_1", "3 control_point_1"}));
  EXPECT_EQ(flow->GetInformer(3)->gameObject().parent(), stream);
  EXPECT_EQ(scene->Find("angle_out_1"), nullptr);
  EXPECT_EQ(scene->Find("control_point_2"), nullptr);
  EXPECT_TRUE(ErrorLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Chain, RemovingTheMiddle,
                         testing::Values(MiddleRemovalCase{"by_the_chain", false},
                                         MiddleRemovalCase{"by_deleting_the_handle", true}),
                         [](const auto& info) { return info.param.name; });

struct ForbiddenCase {
  std::string handle;
  std::string message;
  int pointsLeft;
};

class DeletingAHandle : public BezierFlow, public testing::WithParamInterface<ForbiddenCase> {};

TEST_P(DeletingAHandle, ThatShallNotGoIsReported) {
  const ForbiddenCase& c = GetParam();
  MakeTwoCurves();
  scene->Destroy(Handle(c.handle));
  Run(1, kStep);
  // Exactly one message is expected. Destroying an end point's handle also destroys the angle
  // handle below it, and that one must stay unreported.
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{c.message});
  // An outer end point has a single angle handle, so taking it out leaves 7 - 2 = 5 points; a
  // deleted angle handle leaves all 7.
  EXPECT_EQ(flow->BezierLogic().ControlPointCount(), c.pointsLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Chain, DeletingAHandle,
    testing::Values(
        // An angle handle is reported and its point stays.
        ForbiddenCase{"angle_out_0", "One shall not remove Bezier curve Angle Points! Please Undo!",
                      7},
        ForbiddenCase{"angle_in_2", "One shall not remove Bezier curve Angle Points! Please Undo!",
                      7},
        // An end point of the chain is reported and still taken out.
        ForbiddenCase{"control_point_0",
                      "One shall not remove Bezier curve End Points! Please Undo!", 5},
        ForbiddenCase{"control_point_2",
                      "One shall not remove Bezier curve End Points! Please Undo!", 5}),
    [](const auto& info) { return info.param.handle; });

TEST_F(BezierFlow, DestroyingTheStreamTakesItsHandlesQuietly) {
  MakeTwoCurves();
  scene->Destroy(*stream);
  Run(1, kStep);
  EXPECT_TRUE(ErrorLines().empty());
  EXPECT_EQ(scene->FindObjectOfType<BezierCurvePointInformer>(true), nullptr);
}

TEST_F(BezierFlow, AHandleWithoutAControllerChangesNothing) {
  MakeTwoCurves();
  GameObject& stray = scene->CreateObject("stray", stream);
  // It claims index 2 but has no Controller set, so neither its position nor its index may reach
  // the chain or displace the registered handle.
  stray.AddComponent<BezierCurvePointInformer>().Index = 2;
  stray.transform().setPosition(World({9, 9, 9}));
  Run(2, kStep);
  EXPECT_EQ(flow->BezierLogic().GetControlPoint(2), kTwoCurves[2]);
  EXPECT_NE(flow->GetInformer(2)->gameObject().name(), "stray");
}

struct PlacementCase {
  std::string name;
  bool usePositions;
  bool useVelocities;
};

class PlacingParticles : public BezierFlow, public testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacingParticles, ByTheirAgeInTheStreamsOwnSpace) {
  const PlacementCase& c = GetParam();
  flow->UsePositions = c.usePositions;
  flow->UseVelocities = c.useVelocities;
  flow->BezierLogic().Reset();  // (0,0,0) (2,0,0) (3,0,0) (4,0,0)
  Run(1, kStep);

  // Lifetimes of 2 s; after one more quarter-second step the ages are 1/4, 1/2, 3/4.
  const glm::vec3 away{100, 100, 100};
  std::vector<platform::Particle> particles(3);
  // The quarter-second step is taken off before the check: 1.75 becomes 1.5 of 2 s left, an age of
  // 1 - 1.5 / 2 = 0.25. The others reach 0.5 and 0.75 in the same way.
  const float remaining[] = {1.75f, 1.25f, 0.75f};
  for (int i = 0; i < 3; ++i) {
    particles[i].position = away;
    particles[i].startLifetime = 2.0f;
    particles[i].remainingLifetime = remaining[i];
  }
  effect->SetParticles(particles);
  Run(1, kStep);

  // These are points on the default curve in the stream's local space, without its offset or
  // scale. At age 0.25 the weighted x values are 0.84375 + 0.421875 + 0.0625 = 1.328125.
  const glm::vec3 points[] = {{1.328125f, 0, 0}, {2.375f, 0, 0}, {3.234375f, 0, 0}};
  const glm::vec3 velocities[] = {{4.6875f, 0, 0}, {3.75f, 0, 0}, {3.1875f, 0, 0}};
  ASSERT_EQ(effect->particleCount(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("particle " + std::to_string(i));
    const platform::Particle& p = effect->particles()[i];
    // A switched-off quantity must keep what it had: the far-off start position, or zero velocity.
    // With velocities alone the position still equals the start, so the velocity just written has
    // not yet moved the particle.
    ExpectNear(p.position, c.usePositions ? points[i] : away);
    ExpectNear(p.velocity, c.useVelocities ? velocities[i] : glm::vec3(0));
    EXPECT_FLOAT_EQ(p.remainingLifetime, remaining[i] - kStep) << "lifetimes are left alone";
  }
}

INSTANTIATE_TEST_SUITE_P(Switches, PlacingParticles,
                         testing::Values(PlacementCase{"positions", true, false},
                                         PlacementCase{"velocities", false, true},
                                         PlacementCase{"both", true, true},
                                         PlacementCase{"neither", false, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
