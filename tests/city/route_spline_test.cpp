/*
 * Tests the curve arithmetic of RouteLine by itself and then as a component in a running scene.
 * The arithmetic tests go from a path to its control points, with a phantom added at each end, and
 * on to interpolated points and slopes. The scene tests build a route with base points, a line
 * renderer and a marker, run frames, and check the samples, the line and the marker's position.
 * The samples sit in one static list that the routes share, so the sizes expected here rely on it
 * being empty when a test begins.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "city/RouteLine.h"
#include "platform/device/Log.h"
#include "platform/fx/LineRenderer.h"
#include "platform/scene/Scene.h"
#include "support/Fresh.h"

namespace {

using platform::GameObject;
using Points = std::vector<glm::vec3>;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(actual[axis], expected[axis], tolerance) << "axis " << axis;
  }
}

// The slope of the curve at its start (t = 0) or end (t = 1), from three
// points inside [0, 1] so that the curvature cancels out.
glm::vec3 SlopeAt(const Points& control, float t) {
  constexpr float kStep = 2e-3f;
  // Steps inwards from either end, so t never leaves [0, 1], and flips the sign of the result
  // back. For f(t) = t * t at t = 1 the values are 1, 0.996004 and 0.992016, the bracket comes to
  // -0.008, and -1 * -0.008 / 0.004 gives the slope 2.
  const float toward = t < 0.5f ? 1.0f : -1.0f;
  const glm::vec3 p0 = RouteLine::Interp(control, t);
  const glm::vec3 p1 = RouteLine::Interp(control, t + toward * kStep);
  const glm::vec3 p2 = RouteLine::Interp(control, t + toward * 2.0f * kStep);
  return toward * (-3.0f * p0 + 4.0f * p1 - p2) / (2.0f * kStep);
}

struct ControlCase {
  std::string name;
  Points path;
  Points expected;
};

class ControlPoints : public testing::TestWithParam<ControlCase> {};

TEST_P(ControlPoints, AddsAPhantomPointAtEachEnd) {
  const ControlCase& c = GetParam();
  const Points control = RouteLine::PathControlPointGenerator(c.path);
  ASSERT_EQ(control.size(), c.expected.size());
  for (std::size_t i = 0; i < control.size(); ++i) {
    SCOPED_TRACE("control point " + std::to_string(i));
    ExpectNear(control[i], c.expected[i], 1e-6f);
  }
}

// A mirrored phantom is 2 * end - neighbour: in "open" the last one is 2 * (1, 2, 0) - (1, 0, 0) =
// (1, 4, 0). A closed path takes its second to last point in front and its second point behind
// instead. The names become part of the test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Paths, ControlPoints,
    testing::Values(
        // Each end mirrors its neighbour.
        ControlCase{"open",
                    {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}},
                    {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {1, 4, 0}}},
        ControlCase{
            "two_points", {{1, 1, 1}, {3, 1, 1}}, {{-1, 1, 1}, {1, 1, 1}, {3, 1, 1}, {5, 1, 1}}},
        // First and last coincide: the phantoms wrap round the loop.
        ControlCase{"closed",
                    {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 0}},
                    {{2, 0, 2}, {0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 0}, {2, 0, 0}}},
        // Within the tolerance (squared distance 1e-12) the loop still closes...
        ControlCase{"closed_within_tolerance",
                    {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {1e-6f, 0, 0}},
                    {{2, 0, 2}, {0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {1e-6f, 0, 0}, {2, 0, 0}}},
        // ...beyond it (squared distance 1e-8) the ends are mirrored.
        ControlCase{
            "open_beyond_tolerance",
            {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {1e-4f, 0, 0}},
            {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {1e-4f, 0, 0}, {-2 + 2e-4f, 0, -2}}}),
    [](const auto& info) { return info.param.name; });

TEST(CurvePoint, PassesThroughEveryBasePointAndBlendsBetweenThem) {
  // With n control points there are n - 3 sections, spread evenly over t. At t = 0.5 the position
  // 0.5 * 3 = 1.5 is half way through the section shaped by points 1 to 4: x = (-0 + 9 + 18 - 3) /
  // 16 = 1.5 and y = (-0 + 0 + 18 - 2) / 16 = 1.
  const Points control{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 2, 0}, {3, 2, 0}, {5, 3, 0}};
  // Three sections: the curve meets control points 1..4 at t = 0, 1/3, 2/3, 1.
  ExpectNear(RouteLine::Interp(control, 0.0f), control[1]);
  ExpectNear(RouteLine::Interp(control, 1.0f / 3.0f), control[2]);
  ExpectNear(RouteLine::Interp(control, 2.0f / 3.0f), control[3]);
  ExpectNear(RouteLine::Interp(control, 1.0f), control[4]);
  // Half way along the middle section: (-a + 9b + 9c - d) / 16.
  ExpectNear(RouteLine::Interp(control, 0.5f), {1.5f, 1.0f, 0.0f});
}

TEST(CurvePoint, TooFewPointsAreRefused) {
  // A lone point has no neighbour to mirror, and a section needs four control points.
  EXPECT_THROW(RouteLine::PathControlPointGenerator({{1, 2, 3}}), std::invalid_argument);
  EXPECT_THROW(RouteLine::Interp({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.5f), std::invalid_argument);
}

TEST(CurvePoint, ClosedLoopEndsWithTheTangentItStartsWith) {
  const Points loop{{0, 0, 0}, {4, 0, 1}, {5, 0, 5}, {-1, 0, 4}, {0, 0, 0}};
  const Points control = RouteLine::PathControlPointGenerator(loop);
  const glm::vec3 start = SlopeAt(control, 0.0f);
  const glm::vec3 end = SlopeAt(control, 1.0f);
  // Both slopes come to about (10, 0, -6): the phantoms are (-1, 0, 4) and (4, 0, 1), so the seam
  // has the same neighbours at both ends. The tolerance is wider than the default because SlopeAt
  // is an approximation.
  ExpectNear(end, start, 0.02f);
  EXPECT_GT(glm::length(start), 1.0f) << "the loop really moves at its seam";

  // The same loop left open has a kink at the seam.
  Points open = loop;
  // A gap of 0.01 has a squared length of 1e-4, well beyond the closing tolerance, so the ends are
  // mirrored and their slopes no longer agree.
  open.back() = {0.01f, 0, 0};
  const Points openControl = RouteLine::PathControlPointGenerator(open);
  EXPECT_GT(glm::length(SlopeAt(openControl, 1.0f) - SlopeAt(openControl, 0.0f)), 1.0f);
}

class RouteSpline : public testing_support::Fresh {
 protected:
  // A route whose fields are set before it wakes; it samples at its first frame.
  RouteLine& MakeRoute(const Points& basePoints, int baseCount = 1000) {
    platform::Scene::Construction building(*scene);
    GameObject& object = scene->CreateObject("route");
    object.AddComponent<platform::LineRenderer>();
    auto& route = object.AddComponent<RouteLine>();
    route.baseCount = baseCount;
    for (const glm::vec3& at : basePoints) {
      GameObject& point = scene->CreateObject("point", &object);
      point.transform().setPosition(at);
      route.basePoint.emplace_back(point);
    }
    route.sphere = platform::Ref<GameObject>(scene->CreateObject("marker"));
    return route;
  }

  static const Points& Samples() { return RouteLine::lsPoint(); }
};

// Two points at 50 each give 100 samples at t = i / 100. The mirrored phantoms lie on the same
// line at the same spacing, which makes the curve linear: sample 1 is (1.04, 0, 2.08) and the
// last, number 99, is (4.96, 0, 9.92).
TEST_F(RouteSpline, TwoBasePointsMakeEvenSamplesOnTheStraightSegment) {
  const glm::vec3 a{1, 0, 2};
  const glm::vec3 b{5, 0, 10};
  RouteLine& route = MakeRoute({a, b}, 50);
  Run(1);
  ASSERT_EQ(Samples().size(), 100u);
  EXPECT_EQ(Samples().front(), a);
  // Evenly spaced in t on the line from A towards B, stopping one step short of B.
  const glm::vec3 step = (b - a) / 100.0f;
  for (std::size_t i = 0; i < Samples().size(); ++i) {
    SCOPED_TRACE("sample " + std::to_string(i));
    ExpectNear(Samples()[i], a + step * static_cast<float>(i));
  }
  EXPECT_EQ(route.lineRender->positions, Samples()) << "the line shows the same samples";
}

TEST_F(RouteSpline, MarkerReachesTheLastSampleAfterItsTimeAndStays) {
  // Three base points at the default 1000 samples each and 60 samples a second:
  // (3000 - 1) / 60 = 49.98 s. Quarter-second frames move 15 samples each.
  RouteLine& route = MakeRoute({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
  ASSERT_EQ(route.speed, 60.0f);
  // The first frame both takes the samples and moves the marker: length is already 0.25 * 60 = 15
  // after it.
  Run(1, 0.25f);
  ASSERT_EQ(Samples().size(), 3000u);
  const GameObject& marker = *route.sphere;
  EXPECT_EQ(marker.transform().localPosition, Samples()[15]);

  Run(198, 0.25f);  // 49.75 s
  EXPECT_FLOAT_EQ(route.length, 2985.0f);
  EXPECT_EQ(marker.transform().localPosition, Samples()[2985]);

  // 200 frames would give 3000, one past the last index, so length is held at 2999.
  Run(1, 0.25f);  // 50 s
  EXPECT_FLOAT_EQ(route.length, 2999.0f);
  EXPECT_EQ(marker.transform().localPosition, Samples().back());

  Run(40, 0.25f);
  EXPECT_FLOAT_EQ(route.length, 2999.0f);
  EXPECT_EQ(marker.transform().localPosition, Samples().back());
}

TEST_F(RouteSpline, ASecondRouteAppendsItsSamplesAndBothMarkersWalkTheWholeList) {
  RouteLine& first = MakeRoute({{0, 0, 0}, {1, 0, 0}}, 10);
  RouteLine& second = MakeRoute({{0, 0, 5}, {0, 0, 6}, {0, 0, 7}}, 10);
  first.speed = 30.0f;
  // In this second the first marker covers 30 samples. It already finds the full list of 20 + 30,
  // since with just its own samples it would have been held at 19. The second would reach 60 and
  // is held at 49.
  Run(1, 1.0f);
  ASSERT_EQ(Samples().size(), 50u);
  EXPECT_EQ(Samples()[0], glm::vec3(0, 0, 0));
  EXPECT_EQ(Samples()[20], glm::vec3(0, 0, 5)) << "the second route's samples come after";
  EXPECT_EQ(second.lineRender->positions.size(), 30u) << "each line shows only its own";

  EXPECT_EQ(first.sphere->transform().localPosition, Samples()[30])
      << "the first marker walks on into the second route's samples";
  EXPECT_EQ(second.sphere->transform().localPosition, Samples()[49]);
  Run(1, 1.0f);
  EXPECT_EQ(first.sphere->transform().localPosition, Samples()[49]);
}

struct BadRouteCase {
  std::string name;
  Points basePoints;
  int unsetPoint;  // a base point left unconfigured, or -1
  std::string complaint;
};

class BadRoute : public RouteSpline, public testing::WithParamInterface<BadRouteCase> {};

TEST_P(BadRoute, DrawsNothingAndSaysWhere) {
  const BadRouteCase& c = GetParam();
  RouteLine& route = MakeRoute(c.basePoints);
  // Takes effect although MakeRoute has returned, because the points are read at the first frame,
  // which has not run yet.
  if (c.unsetPoint >= 0) route.basePoint[c.unsetPoint] = nullptr;
  Run(3);
  EXPECT_TRUE(Samples().empty());
  EXPECT_TRUE(route.lineRender->positions.empty());
  EXPECT_EQ(route.sphere->transform().localPosition, glm::vec3(0)) << "the marker stays put";
  ASSERT_FALSE(platform::Log::Lines().empty());
  const platform::LogLine& line = platform::Log::Lines().back();
  EXPECT_EQ(line.level, platform::LogLevel::Error);
  EXPECT_NE(line.text.find("DrawBesizerLine on \"route\": " + c.complaint), std::string::npos)
      << line.text;
}

INSTANTIATE_TEST_SUITE_P(
    Routes, BadRoute,
    testing::Values(
        BadRouteCase{"one_point", {{3, 0, 3}}, -1, "needs at least 2 base points, has 1"},
        BadRouteCase{"none", {}, -1, "needs at least 2 base points, has 0"},
        BadRouteCase{
            "unset_point", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, "base point 1 is missing"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
