/*
 * Draws small interface scenes into an offscreen picture and checks what its pixels show. A test
 * puts its elements under the fixture's ui object, sets them up and only then calls Draw for the
 * pixels. Text is judged by the bounds of its dark pixels, while images, looks and buttons are
 * judged by single probe points. Boxes and probe points count y upwards from the bottom of the
 * screen, but the rows of a picture run downwards from the top, so a scan has to turn them over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "OffscreenScene.h"
#include "platform/fx/Look.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using platform::Color;
using platform::GameObject;
using render::SceneRenderer;
using render_testing::Near;
using render_testing::OffscreenScene;
using render_testing::ScreenBox;

constexpr render::Rgba8 kRed{255, 0, 0, 255};
constexpr render::Rgba8 kGreen{0, 255, 0, 255};
constexpr render::Rgba8 kBlue{0, 0, 255, 255};

// Ink is dark in all three channels, so a strong red or blue pixel does not count. AddLabel sets
// no colour, so finding ink relies on a label being dark by default and on the background not
// being dark itself.
bool IsInk(render::Rgba8 pixel) {
  return pixel.r < 90 && pixel.g < 90 && pixel.b < 90;
}

// The smallest screen box (y up) holding every ink pixel; empty when there is none.
struct InkBounds {
  // The start values lie outside any picture drawn here, so the first ink pixel replaces all four.
  // right stays at -1 only when no pixel was ink, which is what empty() looks for.
  int left = 1 << 20, bottom = 1 << 20, right = -1, top = -1;
  bool empty() const { return right < 0; }
};

InkBounds FindInk(const render::Pixels& pixels) {
  InkBounds ink;
  for (int row = 0; row < pixels.height; ++row) {
    for (int x = 0; x < pixels.width; ++x) {
      if (!IsInk(pixels.At(x, row))) continue;
      // Row 0 is the top of the picture: with 300 rows it becomes y 299, and row 299 becomes y 0.
      const int y = pixels.height - 1 - row;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.bottom = std::min(ink.bottom, y);
      ink.top = std::max(ink.top, y);
    }
  }
  return ink;
}

class InterfaceDrawing : public OffscreenScene {
 protected:
  platform::Text& AddLabel(const ScreenBox& box, const std::string& text,
                           platform::TextAnchor alignment) {
    auto& label = AddElement(ui, "Label", box).AddComponent<platform::Text>();
    label.text = text;
    label.fontSize = 24;
    label.alignment = alignment;
    return label;
  }
};

struct AlignmentCase {
  const char* name;
  platform::TextAnchor alignment;
  float across;  // where the ink's middle sits in the box, 0 left .. 1 right
  float up;      // and 0 bottom .. 1 top
};

class LabelAlignment : public InterfaceDrawing,
                       public testing::WithParamInterface<AlignmentCase> {};

TEST_P(LabelAlignment, InkLiesInsideTheLabelsRectangleWhereItsAlignmentPutsIt) {
  const AlignmentCase c = GetParam();
  const ScreenBox box{20, 100, 160, 90};
  AddLabel(box, "Mi", c.alignment);
  const render::Pixels pixels = Draw();

  const InkBounds ink = FindInk(pixels);
  ASSERT_FALSE(ink.empty());
  EXPECT_GE(ink.left, box.x);
  EXPECT_LE(ink.right, box.x + box.width);
  EXPECT_GE(ink.bottom, box.y);
  EXPECT_LE(ink.top, box.y + box.height);
  // The two letters are far narrower than the box, so each alignment lands
  // them in a different part of it.
  const float middleX = (ink.left + ink.right) * 0.5f;
  const float middleY = (ink.bottom + ink.top) * 0.5f;
  // A quarter of the box either way. For MiddleCenter, in a box 160 wide from x 20, the ink's
  // middle may lie anywhere from x 60 to x 140.
  const float room = 0.25f;
  EXPECT_NEAR((middleX - box.x) / box.width, c.across, room);
  EXPECT_NEAR((middleY - box.y) / box.height, c.up, room);
}

// The corner cases aim a little inside 0 and 1 because the middle of the ink is measured, and that
// lies half the text's size in from the edge it is pushed against.
INSTANTIATE_TEST_SUITE_P(
    Anchors, LabelAlignment,
    testing::Values(AlignmentCase{"UpperLeft", platform::TextAnchor::UpperLeft, 0.1f, 0.85f},
                    AlignmentCase{"MiddleCenter", platform::TextAnchor::MiddleCenter, 0.5f, 0.5f},
                    AlignmentCase{"LowerRight", platform::TextAnchor::LowerRight, 0.9f, 0.15f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterfaceDrawing, LabelShowsInTheFirstFrameOverAWorldWithShadows) {
  GameObject& view = scene->CreateObject("Main Camera");
  view.transform().setPosition({0, 10, -10});
  view.transform().setEulerAngles({45, 0, 0});
  view.AddComponent<platform::Camera>();
  GameObject& crate = scene->CreateObject("crate");
  crate.AddComponent<platform::Look>().color = {1, 1, 1, 1};
  AddLabel({20, 100, 160, 90}, "Mi", platform::TextAnchor::MiddleCenter);
  // Draw is called just once, so letters that became ready only for a second frame would fail
  // here.
  EXPECT_FALSE(FindInk(Draw()).empty());
}

TEST_F(InterfaceDrawing, LongLabelWrapsAtItsRectanglesWidth) {
  const ScreenBox box{40, 60, 120, 200};
  AddLabel(box, "one two three four five six", platform::TextAnchor::UpperCenter);
  const InkBounds ink = FindInk(Draw());
  ASSERT_FALSE(ink.empty());
  EXPECT_GE(ink.left, box.x);
  EXPECT_LE(ink.right, box.x + box.width);
  EXPECT_GT(ink.top - ink.bottom, 2 * 24) << "more than two lines";
}

TEST_F(InterfaceDrawing, TextWiderThanItsRectangleShrinksOrEndsInAnEllipsisInsideIt) {
  struct Case {
    const char* text;
    ScreenBox box;
  };
  for (const Case& c : {Case{"Settings", {60, 100, 80, 100}}, Case{"Settings", {80, 100, 40, 30}},
                        Case{"Very long settings title", {40, 100, 120, 30}}}) {
    // Labels of earlier cases stay under ui, so they are switched off; their ink would otherwise
    // widen the bounds of the label under test.
    for (platform::GameObject* child : ui.children()) child->SetActive(false);
    AddLabel(c.box, c.text, platform::TextAnchor::MiddleCenter);
    const InkBounds ink = FindInk(Draw());
    ASSERT_FALSE(ink.empty()) << c.text;
    EXPECT_GE(ink.left, c.box.x) << c.text;
    EXPECT_LE(ink.right, c.box.x + c.box.width) << c.text;
    EXPECT_GE(ink.bottom, c.box.y) << c.text;
    EXPECT_LE(ink.top, c.box.y + c.box.height) << c.text;
  }
}

TEST_F(InterfaceDrawing, LabelTakesItsColourAndScalesWithTheCanvas) {
  canvas.setScaleFactor(2.0f);  // 100 x 150 canvas units on the 200 x 300 screen
  // At scale 2 this box covers 160 x 120 pixels from (20, 20), so it runs from y 20 to y 140 with
  // its middle at 80.
  auto& label = AddLabel({10, 10, 80, 60}, "W", platform::TextAnchor::MiddleCenter);
  label.color = {0.0f, 0.0f, 1.0f, 1.0f};
  const render::Pixels pixels = Draw();

  int blue = 0;
  int top = -1;
  int bottom = pixels.height;
  for (int row = 0; row < pixels.height; ++row) {
    for (int x = 0; x < pixels.width; ++x) {
      const render::Rgba8 p = pixels.At(x, row);
      // FindInk cannot serve here, as a strong blue is not dark in every channel. Only pixels
      // close to full blue count, so a faintly covered edge of the letter is left out.
      if (p.b > 200 && p.r < 60 && p.g < 60) {
        ++blue;
        top = std::max(top, pixels.height - 1 - row);
        bottom = std::min(bottom, pixels.height - 1 - row);
      }
    }
  }
  ASSERT_GT(blue, 0);
  // 24 units of font at scale 2: a capital about 35 pixels high, centred on
  // the box's middle at (100, 80) on the screen.
  EXPECT_GT(top - bottom, 28);
  EXPECT_NEAR((top + bottom) * 0.5f, 80.0f, 6.0f);
}

TEST_F(InterfaceDrawing, LaterSiblingsAndChildrenDrawOverEarlierElements) {
  platform::GameObject& first = AddImage(ui, "first", {20, 20, 100, 100}, {1, 0, 0, 1});
  AddImage(ui, "second", {60, 60, 100, 100}, {0, 1, 0, 1});
  // A child of the first sibling still comes before the second one.
  AddImage(first, "child", {20, 20, 20, 20}, {0, 0, 1, 1});
  // A child's box is placed from its parent's corner, here (20, 20). This one covers 70 to 90 both
  // ways, inside second's 60 to 160, so the probe at (80, 80) must be green; blue would mean that
  // children are drawn after all the siblings.
  AddImage(first, "child hidden", {50, 50, 20, 20}, {0, 0, 1, 1});
  const render::Pixels pixels = Draw();

  EXPECT_TRUE(Near(At(pixels, {30, 30}), kRed));
  EXPECT_TRUE(Near(At(pixels, {50, 50}), kBlue));
  EXPECT_TRUE(Near(At(pixels, {80, 80}), kGreen));
  EXPECT_TRUE(Near(At(pixels, {150, 150}), kGreen));
  EXPECT_TRUE(Near(At(pixels, {190, 290}), SceneRenderer::kBackground));
}

TEST_F(InterfaceDrawing, InactiveElementsAndTheirChildrenAreNotDrawn) {
  platform::GameObject& popup = AddImage(ui, "popup", {0, 0, 200, 300}, {1, 0, 0, 1});
  AddImage(popup, "inside", {50, 50, 50, 50}, {0, 1, 0, 1});
  // Only the popup's own flag is cleared, so the probe at (75, 75) shows whether the child follows
  // its parent.
  popup.SetActive(false);
  const render::Pixels pixels = Draw();
  EXPECT_TRUE(Near(At(pixels, {75, 75}), SceneRenderer::kBackground));
  EXPECT_TRUE(Near(At(pixels, {10, 10}), SceneRenderer::kBackground));
}

TEST_F(InterfaceDrawing, LooksOnACanvasDrawInScreenPixels) {
  // The element's own box has no size; the sphere's extent comes from its look, 40 pixels across.
  // It reaches 20 from the middle at (100, 150), so y 175 is outside it, whereas a radius of 40
  // would cover that point.
  platform::GameObject& coin = AddElement(ui, "coin", {100, 150, 0, 0});
  auto& look = coin.AddComponent<platform::Look>();
  look.shape = platform::LookShape::Sphere;
  look.size = glm::vec3(40.0f);
  look.color = {1, 1, 0, 1};
  const render::Pixels pixels = Draw();
  EXPECT_TRUE(Near(At(pixels, {100, 150}), {255, 255, 0, 255}));
  EXPECT_TRUE(Near(At(pixels, {100, 175}), SceneRenderer::kBackground));
}

struct TintCase {
  const char* name;
  bool interactable;
  const char* material;
  platform::Color shown;  // the image's colour times the tint, greyed by the material
};

class ButtonTint : public InterfaceDrawing, public testing::WithParamInterface<TintCase> {};

// The tint multiplies each channel: 0.2 * 0.78 = 0.156 when disabled. With the grey material the
// brightness takes the tint instead, 0.4392 * 0.78 = 0.3426, and the tint's half alpha stays.
TEST_P(ButtonTint, ButtonsImageShowsItsStateAndGreyMaterial) {
  const TintCase c = GetParam();
  platform::GameObject& face = AddImage(ui, "buy", {50, 50, 100, 100}, {1.0f, 0.2f, 0.2f, 1.0f});
  face.GetComponent<platform::Image>()->material = c.material;
  auto& button = face.AddComponent<platform::Button>();
  button.interactable = c.interactable;
  Run(30);  // the tint has faded to its state
  const render::Rgba8 pixel = At(Draw(), {100, 100});
  const render::Rgba8 expected =
      render_testing::BlendedOver(c.shown, c.shown.a, SceneRenderer::kBackground);
  EXPECT_TRUE(Near(pixel, expected, 4))
      << testing::PrintToString(pixel) << " against " << testing::PrintToString(expected);
}

// The default colour block: normal white, disabled 0.78 grey at half alpha.
// The brightness of (1, 0.2, 0.2) is 0.299 + 0.587 * 0.2 + 0.114 * 0.2 = 0.4392.
INSTANTIATE_TEST_SUITE_P(
    States, ButtonTint,
    testing::Values(
        TintCase{"Interactable", true, "", {1.0f, 0.2f, 0.2f, 1.0f}},
        TintCase{"NotInteractable", false, "", {0.78f, 0.156f, 0.156f, 0.5f}},
        TintCase{"GreyMaterial", true, "NoColor", {0.4392f, 0.4392f, 0.4392f, 1.0f}},
        TintCase{"GreyAndNotInteractable", false, "NoColor", {0.3426f, 0.3426f, 0.3426f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FillCase {
  const char* name;
  platform::FillMethod method;
  float amount;
  glm::vec2 shown;   // a point of the 100 x 100 image at (50, 100) that shows
  glm::vec2 hidden;  // and one that does not
};

class ImageFill : public InterfaceDrawing, public testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, OnlyTheFilledPartIsDrawn) {
  const FillCase c = GetParam();
  auto& image =
      *AddImage(ui, "bar", {50, 100, 100, 100}, {1, 0, 0, 1}).GetComponent<platform::Image>();
  image.fillMethod = c.method;
  // The straight fills are probed 5 pixels either side of their edge. An amount of 0.3 fills from
  // x 50 to x 80, between 75 and 85; 0.6 upwards from y 100 ends at 160, between 155 and 165.
  image.setFillAmount(c.amount);
  const render::Pixels pixels = Draw();
  EXPECT_TRUE(Near(At(pixels, c.shown), kRed));
  EXPECT_TRUE(Near(At(pixels, c.hidden), SceneRenderer::kBackground));
}

// Radial fills turn clockwise from the top about the image's middle at (100, 150). An amount of
// 0.6 is 216 degrees: (90, 110) lies at about 194 and shows, (70, 180) at 315 and does not.
INSTANTIATE_TEST_SUITE_P(
    Methods, ImageFill,
    testing::Values(
        FillCase{
            "HorizontalFromTheLeft", platform::FillMethod::Horizontal, 0.3f, {75, 150}, {85, 150}},
        FillCase{
            "VerticalFromTheBottom", platform::FillMethod::Vertical, 0.6f, {100, 155}, {100, 165}},
        // A quarter turn clockwise from the top: the upper right quarter.
        FillCase{"RadialQuarter", platform::FillMethod::Radial360, 0.25f, {130, 180}, {70, 180}},
        FillCase{"RadialPastHalf", platform::FillMethod::Radial360, 0.6f, {90, 110}, {70, 180}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
