/*
 * Checks how a canvas is scaled and placed for a given screen, and how rectangles inside it
 * follow. A scaler turns the screen size and a reference resolution into a scale factor, and the
 * canvas size is the screen size divided by that factor. Anchored children are then laid out in
 * canvas units and land in the world scaled by it. The layout is brought up to date by running a
 * frame, so each change to the screen, scaler or canvas is followed by one before anything is
 * read. An overlay canvas uses pixels as world units, while a camera canvas is fitted to the
 * camera's view.
 */
#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "support/CaseName.h"
#include "support/Fresh.h"

namespace {

using platform::Camera;
using platform::Canvas;
using platform::CanvasScaler;
using platform::GameObject;
using platform::RectTransform;
using platform::RenderMode;
using platform::Screen;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(actual[axis], expected[axis], tolerance) << "axis " << axis;
  }
}

struct ScaleCase {
  glm::vec2 screen;
  glm::vec2 reference;
  float match;
  float scale;
};

// GoogleTest finds this function through the type of its argument, so it has to stay in the same
// namespace as ScaleCase.
void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << "screen " << c.screen.x << " x " << c.screen.y << " reference " << c.reference.x << " x "
      << c.reference.y << " match " << c.match;
}

class ScalerFactor : public testing_support::Fresh,
                     public testing::WithParamInterface<ScaleCase> {};

// Match 0 follows the width ratio and match 1 the height ratio. In between, the ratios blend as
// powers: 2 and 0.5 at match 0.5 give 1, where a plain average would give 1.25.
TEST_P(ScalerFactor, BlendsWidthAndHeightRatios) {
  const ScaleCase c = GetParam();
  Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
  GameObject& root = scene->CreateObject("ui");
  Canvas& canvas = root.AddComponent<Canvas>();
  CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
  scaler.referenceResolution = c.reference;
  scaler.matchWidthOrHeight = c.match;
  Run(1);
  EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
  // For a 1080 x 2160 screen at scale 1.125 the canvas measures 960 x 1920 units.
  EXPECT_NEAR(canvas.size().x, c.screen.x / c.scale, 1e-2f);
  EXPECT_NEAR(canvas.size().y, c.screen.y / c.scale, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScalerFactor,
                         testing::Values(ScaleCase{{1080, 1920}, {1080, 1920}, 0.0f, 1.0f},
                                         ScaleCase{{1080, 2160}, {1080, 1920}, 0.0f, 1.0f},
                                         ScaleCase{{1080, 2160}, {1080, 1920}, 1.0f, 1.125f},
                                         ScaleCase{{540, 960}, {1080, 1920}, 0.3f, 0.5f},
                                         // Twice as wide and half as high meet at 1 halfway.
                                         ScaleCase{{2160, 960}, {1080, 1920}, 0.5f, 1.0f},
                                         ScaleCase{
                                             {1080, 1920}, {1080, 2360}, 1.0f, 1920.0f / 2360.0f}),
                         testing_support::PrintedName());

class ExpandingScaler : public testing_support::Fresh {};

// Expand takes the smaller of the two ratios, so neither side of the canvas falls below the
// reference. For 432 x 960 they are 0.4 and 0.5; the scale of 0.4 makes the canvas 1080 x 2400.
TEST_F(ExpandingScaler, FitsTheWholeReferenceOnTheScreen) {
  const struct {
    glm::vec2 screen;
    float scale;
  } cases[] = {{{1080, 1920}, 1.0f},
               {{540, 960}, 0.5f},
               {{432, 960}, 0.4f},
               {{1080, 1600}, 1600.0f / 1920.0f}};
  GameObject& root = scene->CreateObject("ui");
  Canvas& canvas = root.AddComponent<Canvas>();
  CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};
  scaler.screenMatchMode = platform::ScreenMatchMode::Expand;
  // One canvas serves all the cases, so each frame must also replace the scale left by the case
  // before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen.x);
    Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    Run(1);
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
    // The small allowance covers rounding, as one side equals the reference exactly in each case.
    EXPECT_GE(canvas.size().x, 1080.0f - 1e-2f);
    EXPECT_GE(canvas.size().y, 1920.0f - 1e-2f);
  }
}

// A phone-sized overlay canvas with a full-screen "SafeArea" inset by 110 at
// top and bottom, and a title pinned to the top of that area.
class OverlayCanvas : public testing_support::Fresh {
 protected:
  OverlayCanvas() {
    Screen::SetSize(1080, 1920);
    GameObject& root = scene->CreateObject("ui");
    canvas = &root.AddComponent<Canvas>();
    root.AddComponent<RectTransform>();
    scaler = &root.AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    // The scale follows the height alone, which the expected values in the tests below depend on.
    scaler->matchWidthOrHeight = 1.0f;

    safeArea = &scene->CreateObject("SafeArea", &root).AddComponent<RectTransform>();
    safeArea->setAnchorMin({0, 0});
    safeArea->setAnchorMax({1, 1});
    // With the anchors on opposite corners the offsets are insets from the parent's edges, so the
    // top one has to be negative.
    safeArea->setOffsetMin({0, 110});
    safeArea->setOffsetMax({0, -110});

    title = &scene->CreateObject("title", &safeArea->gameObject()).AddComponent<RectTransform>();
    title->setAnchorMin({0.5f, 1});
    title->setAnchorMax({0.5f, 1});
    // The pivot is the top centre, so the title's position is the point on the safe area's upper
    // edge, whatever the title's own height.
    title->setPivot({0.5f, 1});
    // Lays everything out once, so a test can read positions without running a frame first.
    Run(1);
  }

  Canvas* canvas;
  CanvasScaler* scaler;
  RectTransform* safeArea;
  RectTransform* title;
};

TEST_F(OverlayCanvas, CanvasCoversTheScreenInPixels) {
  // At scale 1 a canvas unit is a pixel, and the canvas sits with its centre at the middle of the
  // screen.
  ExpectNear(canvas->transform().position(), {540, 960, 0}, 1e-3f);
  ExpectNear(title->transform().position(), {540, 1920 - 110, 0}, 1e-3f);
  EXPECT_EQ(safeArea->rect().size, glm::vec2(1080, 1700));
}

TEST_F(OverlayCanvas, TallerReferenceShrinksTheLayoutAndKeepsTheTitleUnderTheTop) {
  scaler->referenceResolution.y += 440.0f;
  Run(1);
  const float scale = 1920.0f / 2360.0f;
  EXPECT_NEAR(canvas->scaleFactor(), scale, 1e-5f);
  // The canvas is now 2360 units high and the insets still take 110 each, leaving 2140.
  EXPECT_NEAR(safeArea->rect().height(), 2360.0f - 220.0f, 1e-2f);
  // The inset shrinks with the scale of about 0.814, so the title sits some 89.5 pixels below the
  // top instead of 110.
  ExpectNear(title->transform().position(), {540, 1920 - 110 * scale, 0}, 1e-2f);
}

TEST_F(OverlayCanvas, NewScreenSizeIsLaidOutByTheNextFrame) {
  Screen::SetSize(1080, 2160);
  Run(1);
  // The scale grows to 2160 / 1920 = 1.125, so the canvas stays 1920 units high and the inset
  // covers 123.75 pixels.
  EXPECT_NEAR(safeArea->rect().height(), 1920.0f - 220.0f, 1e-2f) << "match 1 keeps the height";
  ExpectNear(title->transform().position(), {540, 2160 - 110 * 1.125f, 0}, 1e-2f);
}

struct CameraCase {
  const char* name;
  bool orthographic;
};

class CameraCanvas : public testing_support::Fresh,
                     public testing::WithParamInterface<CameraCase> {};

TEST_P(CameraCanvas, FillsTheCameraViewAtItsPlaneDistance) {
  Screen::SetSize(1080, 1920);
  Camera& camera = scene->CreateObject("uiCamera").AddComponent<Camera>();
  camera.orthographic = GetParam().orthographic;
  camera.transform().localPosition = {3, 12, -30};
  camera.transform().setLocalEulerAngles({20, 10, 0});
  GameObject& root = scene->CreateObject("ui");
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.renderMode = RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = camera;
  canvas.planeDistance = 40.0f;
  // Both anchors are at the parent's top right, so this object marks the canvas corner and shows
  // its size as well as its place.
  RectTransform& corner = scene->CreateObject("corner", &root).AddComponent<RectTransform>();
  corner.setAnchorMin({1, 1});
  corner.setAnchorMax({1, 1});
  Run(1);
  // Projecting back through the same camera makes the expected values independent of its pose: the
  // canvas centre falls on the middle of the screen, at the plane distance of 40.
  ExpectNear(camera.WorldToScreenPoint(root.transform().position()), {540, 960, 40}, 1e-2f);
  // The corner reaches the screen's corner only if the canvas is scaled to the view at that
  // distance, for either projection.
  ExpectNear(camera.WorldToScreenPoint(corner.transform().position()), {1080, 1920, 40}, 1e-1f);
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraCanvas,
                         testing::Values(CameraCase{"Perspective", false},
                                         CameraCase{"Orthographic", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
