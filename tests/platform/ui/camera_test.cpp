/*
 * Checks the camera's conversions between world, viewport and screen, and the rays it casts from
 * screen points. Screen points are in pixels from the bottom left, with the distance along the
 * camera's forward axis as their third component. The tests set the pose and projection of a
 * camera and then convert straight away, with no frame run, so the results must follow the current
 * transform and screen size. Some convert there and back, others compare with values that can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "support/Fresh.h"

namespace {

using platform::Camera;
using platform::Screen;

// Compares axis by axis, so a failure names the axis that is off.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(actual[axis], expected[axis], tolerance) << "axis " << axis;
  }
}

class Cameras : public testing_support::Fresh {
 protected:
  Camera& MakeCamera(bool orthographic) {
    Camera& camera = scene->CreateObject("camera").AddComponent<Camera>();
    camera.orthographic = orthographic;
    return camera;
  }
};

struct ViewCase {
  const char* name;
  bool orthographic;
  glm::vec3 position;
  glm::vec3 euler;
};

class RoundTrip : public Cameras, public testing::WithParamInterface<ViewCase> {};

TEST_P(RoundTrip, ScreenToWorldAndBackGivesTheSamePoint) {
  const ViewCase c = GetParam();
  Screen::SetSize(1080, 1920);
  Camera& camera = MakeCamera(c.orthographic);
  camera.transform().localPosition = c.position;
  camera.transform().setLocalEulerAngles(c.euler);
  // The points are the centre, two opposite corners at very different depths, and one outside the
  // 1080 x 1920 screen, which must convert like the rest.
  for (const glm::vec3 screen : {glm::vec3(540, 960, 10), glm::vec3(0, 0, 0.5f),
                                 glm::vec3(1080, 1920, 250), glm::vec3(-300, 2100, 40)}) {
    const glm::vec3 world = camera.ScreenToWorldPoint(screen);
    // This tolerance is mostly about pixels, so it is wider than the one for world units in the
    // next test.
    ExpectNear(camera.WorldToScreenPoint(world), screen, 2e-2f);
  }
}

TEST_P(RoundTrip, WorldToScreenAndBackGivesTheSamePoint) {
  const ViewCase c = GetParam();
  Screen::SetSize(1080, 1920);
  Camera& camera = MakeCamera(c.orthographic);
  camera.transform().localPosition = c.position;
  camera.transform().setLocalEulerAngles(c.euler);
  const glm::vec3 ahead = camera.transform().forward();
  for (const glm::vec3 offset : {glm::vec3(0), glm::vec3(3, -2, 1), glm::vec3(-7, 4, 30)}) {
    // Going 12 units ahead gives even the zero offset a depth; at depth zero a perspective view
    // has no screen point.
    const glm::vec3 world = c.position + ahead * 12.0f + offset;
    ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Views, RoundTrip,
    testing::Values(ViewCase{"Perspective", false, {0, 0, 0}, {0, 0, 0}},
                    ViewCase{"PerspectiveTurned", false, {4, 18, -25}, {35, -20, 5}},
                    ViewCase{"Orthographic", true, {0, 0, 0}, {0, 0, 0}},
                    ViewCase{"OrthographicTurned", true, {-3, 9, 2}, {60, 130, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cameras, PerspectiveMapsTheViewFrustumOntoTheScreen) {
  Screen::SetSize(1000, 500);
  Camera& camera = MakeCamera(false);
  camera.fieldOfView = 90.0f;  // the view is as high as it is far away
  ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {500, 250, 10}, 1e-3f);
  // With 90 degrees, half the view height equals the distance. At distance 10 that is 10 up and,
  // with an aspect of 2, 20 to the side, so this is the top right corner.
  ExpectNear(camera.WorldToScreenPoint({20, 10, 10}), {1000, 500, 10}, 1e-3f);
  // At distance 5 the half sizes shrink to 10 and 5, which makes this the bottom left corner.
  ExpectNear(camera.WorldToScreenPoint({-10, -5, 5}), {0, 0, 5}, 1e-3f);
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
}

TEST_F(Cameras, OrthographicIgnoresDistance) {
  Screen::SetSize(1000, 500);
  Camera& camera = MakeCamera(true);
  camera.orthographicSize = 5.0f;
  // The size of 5 is half the view height, so half the width is 10 and this point is the bottom
  // right corner. A hundred times the depth must leave x and y alone.
  ExpectNear(camera.WorldToScreenPoint({10, -5, 3}), {1000, 0, 3}, 1e-3f);
  ExpectNear(camera.WorldToScreenPoint({10, -5, 300}), {1000, 0, 300}, 1e-2f);
}

TEST_F(Cameras, ViewportCentreLiesAheadAlongTheForwardAxis) {
  Camera& camera = MakeCamera(false);
  camera.transform().localPosition = {1, 2, 3};
  // A quarter turn about y points the forward axis along +x, so 4 units ahead adds 4 to x.
  camera.transform().setLocalEulerAngles({0, 90, 0});
  ExpectNear(camera.ViewportToWorldPoint({0.5f, 0.5f, 4}), glm::vec3(1, 2, 3) + glm::vec3(4, 0, 0),
             1e-4f);
}

TEST_F(Cameras, PerspectiveRayStartsOnTheNearPlaneAndPassesThroughThePoint) {
  Camera& camera = MakeCamera(false);
  camera.transform().localPosition = {0, 10, -20};
  camera.transform().setLocalEulerAngles({30, 0, 0});
  const glm::vec3 screen{200, 1500, 0};
  const platform::Ray ray = camera.ScreenPointToRay(screen);
  // The origin must project back to the same pixel at the near plane's depth, although the given
  // screen point has a depth of 0.
  ExpectNear(camera.WorldToScreenPoint(ray.origin), {200, 1500, camera.nearClipPlane}, 1e-2f);
  EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
  const glm::vec3 far = camera.ScreenToWorldPoint({200, 1500, 50});
  const glm::vec3 toFar = far - ray.origin;
  // The depth of 50 is measured along the forward axis, not along the slanted ray, so the distance
  // is taken from the two points. It works as the argument because the direction has length 1.
  ExpectNear(ray.GetPoint(glm::length(toFar)), far, 1e-3f);
}

TEST_F(Cameras, OrthographicRaysRunParallelToTheForwardAxis) {
  Camera& camera = MakeCamera(true);
  camera.transform().setLocalEulerAngles({90, 0, 0});
  // Two distant pixels must share one direction; what differs between them is where the ray
  // starts.
  for (const glm::vec3 screen : {glm::vec3(0, 0, 0), glm::vec3(900, 100, 0)}) {
    const platform::Ray ray = camera.ScreenPointToRay(screen);
    ExpectNear(ray.direction, camera.transform().forward(), 1e-5f);
    ExpectNear(camera.WorldToScreenPoint(ray.origin), {screen.x, screen.y, camera.nearClipPlane},
               1e-2f);
  }
}

TEST_F(Cameras, FollowsTheScreenSize) {
  Camera& camera = MakeCamera(false);
  // The size changes after the camera is made, so a size stored at creation would fail here.
  Screen::SetSize(1080, 2160);
  EXPECT_EQ(camera.pixelWidth(), 1080);
  EXPECT_EQ(camera.pixelHeight(), 2160);
  EXPECT_FLOAT_EQ(camera.aspect(), 0.5f);
}

}  // namespace
