/*
 * Tests the chain of cubic Bezier curves on its own, without a scene. Neighbouring curves share an
 * end point, so n curves need 3n + 1 points, and indices divisible by 3 are end points with
 * handles beside them. Edits change the point list and raise events, and the tests compare both
 * the resulting points and the exact order of the events. That order matters to listeners that
 * hang handles on end points: an end point is added before its handles and removed after them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "effects/BezierLogic.h"

namespace {

using Points = std::vector<glm::vec3>;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(actual[axis], expected[axis], tolerance) << "axis " << axis;
  }
}

// Every event a chain raises, in order, as text: "added 3", "removed 2",
// "moved 0", "completed 2+3".
struct EventLog {
  // The callbacks capture this, so the log has to stay at the same address and outlive every event
  // the chain raises afterwards.
  explicit EventLog(BezierLogic& logic) {
    logic.OnAdded.Add([this](int i) { events.push_back("added " + std::to_string(i)); });
    logic.OnMoved.Add([this](int i) { events.push_back("moved " + std::to_string(i)); });
    logic.OnRemoved.Add([this](int i) { events.push_back("removed " + std::to_string(i)); });
    logic.OnRemoveCompleted.Add([this](int begin, int count) {
      events.push_back("completed " + std::to_string(begin) + "+" + std::to_string(count));
    });
  }
  // Hands over the events gathered so far and leaves the list empty, so the next call returns only
  // what happened in between.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  std::vector<std::string> events;
};

// Seven points: two curves meeting at the end point with index 3.
const Points kTwoCurves{{0, 0, 0},  {1, 1, 0},  {2, 1, 0}, {3, 0, 0},
                        {4, -1, 0}, {5, -1, 0}, {6, 0, 0}};

// Writes the list directly instead of using the editing calls. Logs are attached afterwards, so
// this setup does not appear in them.
BezierLogic WithPoints(const Points& points) {
  BezierLogic logic;
  logic.Points() = points;
  return logic;
}

struct CurveCase {
  std::string name;
  Points points;
  float t;
  glm::vec3 point;
  glm::vec3 velocity;
};

class CurveMaths : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveMaths, PointAndVelocityAtT) {
  const CurveCase& c = GetParam();
  const BezierLogic logic = WithPoints(c.points);
  ExpectNear(logic.GetPoint(c.t), c.point);
  ExpectNear(logic.GetVelocity(c.t), c.velocity);
}

const Points kDefault{{0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};

// In default_middle, x is 0.375 * 2 + 0.375 * 3 + 0.125 * 4 = 2.375. Velocity is taken over a
// single curve's own 0 to 1 and is not multiplied by the number of curves: at t = 0.5 the second
// curve starts with 3 * ((4, -1, 0) - (3, 0, 0)) = (3, -3, 0). First_curve_middle maps t = 0.25 to
// halfway along the first curve.
INSTANTIATE_TEST_SUITE_P(
    Chains, CurveMaths,
    testing::Values(
        CurveCase{"default_start", kDefault, 0.0f, {0, 0, 0}, {6, 0, 0}},
        CurveCase{"default_middle", kDefault, 0.5f, {2.375f, 0, 0}, {3.75f, 0, 0}},
        CurveCase{"default_end", kDefault, 1.0f, {4, 0, 0}, {3, 0, 0}},
        // t is clamped into [0, 1].
        CurveCase{"before_start", kDefault, -0.5f, {0, 0, 0}, {6, 0, 0}},
        CurveCase{"past_end", kDefault, 3.0f, {4, 0, 0}, {3, 0, 0}},
        // Two curves share t evenly: 0.5 is the start of the second one.
        CurveCase{"second_curve_start", kTwoCurves, 0.5f, {3, 0, 0}, {3, -3, 0}},
        CurveCase{"first_curve_middle", kTwoCurves, 0.25f, {1.5f, 0.75f, 0}, {3, 0, 0}},
        CurveCase{"second_curve_end", kTwoCurves, 1.0f, {6, 0, 0}, {3, 3, 0}},
        // No whole curve: a fixed marker value, whatever t is.
        CurveCase{
            "three_points_start", {{0, 0, 0}, {5, 5, 5}, {9, 9, 9}}, 0.0f, {1, 1, 1}, {1, 1, 1}},
        CurveCase{
            "three_points_middle", {{0, 0, 0}, {5, 5, 5}, {9, 9, 9}}, 0.5f, {1, 1, 1}, {1, 1, 1}},
        CurveCase{
            "three_points_end", {{0, 0, 0}, {5, 5, 5}, {9, 9, 9}}, 1.0f, {1, 1, 1}, {1, 1, 1}}),
    [](const auto& info) { return info.param.name; });

TEST(BezierChain, DirectionIsTheUnitVelocity) {
  const BezierLogic logic = WithPoints(kTwoCurves);
  // The velocity at the start is 3 * (1, 1, 0), which has length 3 * sqrt(2); dividing by it
  // leaves sqrt(0.5) on both axes.
  ExpectNear(logic.GetDirection(0.0f), {0.70710677f, 0.70710677f, 0});
  ExpectNear(logic.GetDirection(0.25f), {1, 0, 0});
  SCOPED_TRACE("a chain without a whole curve points along the marker value");
  ExpectNear(BezierLogic().GetDirection(0.5f), glm::vec3(1, 1, 1) / std::sqrt(3.0f));
}

TEST(BezierChain, FirstUseLaysOutTheDefaultCurveAndAnnouncesItsPoints) {
  BezierLogic logic;
  EventLog log(logic);
  EXPECT_EQ(logic.GetPoint(0.5f), glm::vec3(1, 1, 1)) << "reading the curve lays out nothing";
  EXPECT_TRUE(log.Take().empty());

  // Asking for the count is what lays out the four points here; the GetPoint call above left the
  // chain empty and returned the marker value.
  EXPECT_EQ(logic.CurveCount(), 1);
  EXPECT_EQ(logic.Points(), kDefault);
  // The end point comes before its incoming handle, which hangs on it.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"added 0", "added 1", "added 3", "added 2"}));
  EXPECT_EQ(logic.ControlPointCount(), 4);
  EXPECT_TRUE(log.Take().empty()) << "only the first use resets";
}

TEST(BezierChain, ResetRemovesTheOldPointsFirst) {
  BezierLogic logic = WithPoints(kTwoCurves);
  EventLog log(logic);
  logic.Reset();
  EXPECT_EQ(logic.Points(), kDefault);
  // Each end point leaves after its handles: 1 then 0, 2 and 4 then 3, 5 then 6. One completion
  // covers the whole range before the new points are announced, so listeners never hold old and
  // new points under the same index.
  EXPECT_EQ(log.Take(),
            (std::vector<std::string>{"removed 1", "removed 0", "removed 2", "removed 4",
                                      "removed 3", "removed 5", "removed 6", "completed 0+7",
                                      "added 0", "added 1", "added 3", "added 2"}));
}

TEST(BezierChain, CleanUpAnnouncesEveryPointButKeepsThem) {
  BezierLogic logic = WithPoints(kTwoCurves);
  EventLog log(logic);
  logic.CleanUp();
  EXPECT_EQ(logic.Points(), kTwoCurves);
  // The completion is raised although the list still holds all seven points, so a listener cannot
  // take it as proof that the chain is empty.
  EXPECT_EQ(log.Take().back(), "completed 0+7");
}

struct MoveCase {
  std::string name;
  int index;
  std::vector<int> carried;  // the points that move with it
};

class MovingAPoint : public testing::TestWithParam<MoveCase> {};

TEST_P(MovingAPoint, EndPointsCarryTheirHandles) {
  const MoveCase& c = GetParam();
  BezierLogic logic = WithPoints(kTwoCurves);
  EventLog log(logic);
  const glm::vec3 delta{1, 0, 0};
  logic.SetControlPoint(c.index, kTwoCurves[c.index] + delta, true);
  for (int i = 0; i < 7; ++i) {
    const bool moves =
        i == c.index || std::find(c.carried.begin(), c.carried.end(), i) != c.carried.end();
    EXPECT_EQ(logic.GetControlPoint(i), kTwoCurves[i] + (moves ? delta : glm::vec3(0)))
        << "point " << i;
  }
  // Only the point that was set raises an event. Carried handles move silently, so a listener has
  // to move them itself, for instance by parenting them to the end point.
  EXPECT_EQ(log.Take(), std::vector<std::string>{"moved " + std::to_string(c.index)});
}

INSTANTIATE_TEST_SUITE_P(Chain, MovingAPoint,
                         testing::Values(MoveCase{"first_end", 0, {1}},
                                         MoveCase{"middle_end", 3, {2, 4}},
                                         MoveCase{"last_end", 6, {5}},
                                         MoveCase{"outgoing_handle", 1, {}},
                                         MoveCase{"incoming_handle", 5, {}}),
                         [](const auto& info) { return info.param.name; });

TEST(BezierChain, QuietMoveRaisesNothingAndBadIndicesAreOutOfRange) {
  BezierLogic logic = WithPoints(kTwoCurves);
  EventLog log(logic);
  logic.SetControlPoint(2, {9, 9, 9}, false);
  EXPECT_EQ(logic.GetControlPoint(2), glm::vec3(9, 9, 9));
  EXPECT_TRUE(log.Take().empty());

  EXPECT_THROW(logic.GetControlPoint(7), std::out_of_range);
  // A negative index must throw like one past the end; it neither wraps round nor changes the
  // list.
  EXPECT_THROW(logic.GetControlPoint(-1), std::out_of_range);
  EXPECT_THROW(logic.SetControlPoint(7, {0, 0, 0}, true), std::out_of_range);
  EXPECT_EQ(logic.Points().size(), 7u);
}

TEST(BezierChain, AddPointExtendsAlongTheEndDirection) {
  BezierLogic logic = WithPoints(kTwoCurves);
  EventLog log(logic);
  logic.AddPoint();
  ASSERT_EQ(logic.ControlPointCount(), 10);
  EXPECT_EQ(logic.CurveCount(), 3);
  // The chain ends heading (3, 3, 0): one unit steps along its diagonal.
  const float step = std::sqrt(0.5f);
  for (int i = 1; i <= 3; ++i) {
    ExpectNear(logic.GetControlPoint(6 + i),
               glm::vec3(6, 0, 0) + glm::vec3(step, step, 0) * static_cast<float>(i));
  }
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"added 7", "added 9", "added 8"}));
}

struct RemoveCase {
  std::string name;
  int selected;
  bool doRemoval;
  Points left;
  std::vector<std::string> events;
};

class RemovingAPoint : public testing::TestWithParam<RemoveCase> {};

TEST_P(RemovingAPoint, TakesTheEndPointWithItsHandles) {
  const RemoveCase& c = GetParam();
  BezierLogic logic = WithPoints(kTwoCurves);
  EventLog log(logic);
  // An inner end point takes both of its handles, 7 - 3 = 4 points left, while the first or last
  // has one handle, 7 - 2 = 5 left. Events carry the indices from before the removal, and the
  // completion gives the first index and the count taken: 2+3 means 2, 3 and 4. Selections outside
  // the chain change nothing and raise nothing.
  logic.RemovePoint(c.selected, c.doRemoval);
  EXPECT_EQ(logic.Points(), c.left);
  EXPECT_EQ(log.Take(), c.events);
}

const Points& P = kTwoCurves;
INSTANTIATE_TEST_SUITE_P(
    Chain, RemovingAPoint,
    testing::Values(
        RemoveCase{"first",
                   0,
                   true,
                   {P[2], P[3], P[4], P[5], P[6]},
                   {"removed 1", "removed 0", "completed 0+2"}},
        RemoveCase{"middle",
                   3,
                   true,
                   {P[0], P[1], P[5], P[6]},
                   {"removed 2", "removed 4", "removed 3", "completed 2+3"}},
        RemoveCase{"last",
                   6,
                   true,
                   {P[0], P[1], P[2], P[3], P[4]},
                   {"removed 5", "removed 6", "completed 5+2"}},
        // Announced only: the points stay and no completion is raised.
        RemoveCase{
            "middle_announced", 3, false, kTwoCurves, {"removed 2", "removed 4", "removed 3"}},
        RemoveCase{"negative", -3, true, kTwoCurves, {}},
        RemoveCase{"past_the_end", 9, true, kTwoCurves, {}}),
    [](const auto& info) { return info.param.name; });

TEST(BezierChain, HasPointEventHandlersOnlyWithAllFour) {
  BezierLogic logic;
  EXPECT_FALSE(logic.HasPointEventHandlers());
  logic.OnAdded.Add([](int) {});
  logic.OnMoved.Add([](int) {});
  logic.OnRemoved.Add([](int) {});
  // Three of the four handlers are not enough; the answer turns true only once the removal
  // completion has a listener as well.
  EXPECT_FALSE(logic.HasPointEventHandlers());
  logic.OnRemoveCompleted.Add([](int, int) {});
  EXPECT_TRUE(logic.HasPointEventHandlers());
}

}  // namespace
