/*
 * Checks which element and which button a tap at a screen point reaches. The tests put overlapping
 * images and buttons in an offscreen scene, then ask ButtonAt or ElementAt about points that lie
 * in one box, in several or in none. Boxes are x, y, width and height with y counting up, and a
 * child's box starts from its parent's corner. No test runs a frame: the answers come from the
 * scene as it stands.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OffscreenScene.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiHitTest.h"

namespace {

using platform::Button;
using platform::ButtonAt;
using platform::GameObject;
using render_testing::OffscreenScene;
using render_testing::ScreenBox;

class HitTest : public OffscreenScene {
 protected:
  Button& AddButton(GameObject& parent, const char* name, const ScreenBox& box) {
    return AddImage(parent, name, box, {1, 1, 1, 1}).AddComponent<Button>();
  }
};

TEST_F(HitTest, TopmostElementTakesTheTap) {
  Button& under = AddButton(ui, "under", {20, 20, 100, 100});
  Button& over = AddButton(ui, "over", {60, 60, 100, 100});
  // The boxes span 20 to 120 and 60 to 160 on both axes: (30, 30) is in the first alone, (80, 80)
  // in both, and (150, 30) is right of the first and below the second.
  EXPECT_EQ(ButtonAt(*scene, {30, 30}), &under);
  EXPECT_EQ(ButtonAt(*scene, {80, 80}), &over);
  EXPECT_EQ(ButtonAt(*scene, {150, 30}), nullptr);
}

TEST_F(HitTest, ImageWithoutAButtonKeepsTheTapFromWhatLiesUnder) {
  AddButton(ui, "buy", {20, 20, 100, 100});
  GameObject& backdrop = AddImage(ui, "popup backdrop", {0, 0, 200, 150}, {0, 0, 0, 0.5f});
  EXPECT_EQ(ButtonAt(*scene, {50, 50}), nullptr);
  // The tap still lands on the interface, on the backdrop.
  EXPECT_EQ(platform::ElementAt(*scene, {50, 50}), &backdrop);
  EXPECT_EQ(platform::ElementAt(*scene, {50, 200}), nullptr);
}

TEST_F(HitTest, TapOnAPartGoesToTheNearestEnabledButtonAbove) {
  Button& outer = AddButton(ui, "panel", {0, 0, 200, 200});
  Button& inner = AddButton(outer.gameObject(), "row", {10, 10, 180, 50});
  GameObject& icon = AddImage(inner.gameObject(), "icon", {5, 5, 20, 20}, {1, 0, 0, 1});
  EXPECT_EQ(ButtonAt(*scene, {20, 20}), &inner);
  inner.setEnabled(false);
  // The point lies on the icon, which has no button, so the search climbs its parents and must
  // pass the disabled row to reach the panel.
  EXPECT_EQ(ButtonAt(*scene, {20, 20}), &outer);
  icon.SetActive(false);
  inner.setEnabled(true);
  EXPECT_EQ(ButtonAt(*scene, {20, 20}), &inner) << "an inactive icon takes nothing";
}

TEST_F(HitTest, GreyedButtonStillTakesTheTapItIgnores) {
  AddButton(ui, "under", {0, 0, 200, 300});
  Button& greyed = AddButton(ui, "buy", {50, 50, 100, 100});
  greyed.interactable = false;
  // The button under it covers this point too, so skipping a greyed button would let the tap
  // through.
  EXPECT_EQ(ButtonAt(*scene, {100, 100}), &greyed);
}

TEST_F(HitTest, TurnedElementIsHitOnlyInsideItsTurnedRectangle) {
  Button& diamond = AddButton(ui, "diamond", {50, 100, 100, 100});
  // Turn it about its own middle: pivot in the middle, placed back there.
  auto& rect = *diamond.gameObject().GetComponent<platform::RectTransform>();
  rect.setPivot({0.5f, 0.5f});
  rect.setAnchoredPosition({100, 150});
  diamond.transform().setLocalEulerAngles({0, 0, 45});
  EXPECT_EQ(ButtonAt(*scene, {100, 150}), &diamond);
  // Half the diagonal of a 100 square is 70.7, so the upper tip is near y = 220.7, past the
  // unturned edge at 200. The corner point is 45 off the middle on both axes, and 45 + 45 exceeds
  // 70.7.
  EXPECT_EQ(ButtonAt(*scene, {100, 215}), &diamond) << "a tip of the diamond reaches 70 up";
  EXPECT_EQ(ButtonAt(*scene, {55, 105}), nullptr) << "an unturned corner is now outside";
}

TEST_F(HitTest, RectangleWithoutAreaIsNeverHit) {
  AddButton(ui, "flat", {50, 50, 0, 100});
  // The point is on the zero-width box's own line x = 50, where a bounds check that includes the
  // edges would report a hit.
  EXPECT_EQ(ButtonAt(*scene, {50, 80}), nullptr);
}

class CameraCanvas : public HitTest {
 protected:
  CameraCanvas() {
    GameObject& view = scene->CreateObject("UICamera");
    view.transform().setPosition({500, 0, 0});
    view.transform().setEulerAngles({0, 30, 0});
    camera = &view.AddComponent<platform::Camera>();
    GameObject& root = scene->CreateObject("camera canvas");
    seen = &root.AddComponent<platform::Canvas>();
    seen->renderMode = platform::RenderMode::ScreenSpaceCamera;
    seen->worldCamera = camera;
    seen->planeDistance = 10.0f;
    // Puts the canvas before its camera without a frame being run; the mode, camera and distance
    // have to be set first.
    seen->Place();
  }

  platform::Camera* camera = nullptr;
  platform::Canvas* seen = nullptr;
};

TEST_F(CameraCanvas, ElementsAreHitWhereTheirCameraShowsThem) {
  // The canvas fills the camera's view, so canvas units are screen pixels.
  Button& button = AddButton(seen->gameObject(), "ok", {50, 100, 100, 50});
  EXPECT_EQ(ButtonAt(*scene, {60, 110}), &button);
  EXPECT_EQ(ButtonAt(*scene, {140, 140}), &button);
  EXPECT_EQ(ButtonAt(*scene, {40, 110}), nullptr);
}

TEST_F(CameraCanvas, OverlaysDrawAfterCameraCanvasesWhicheverCameFirst) {
  const std::vector<platform::Canvas*> order = platform::CanvasesInDrawOrder(*scene);
  // The overlay canvas comes from the base fixture, made before this one, yet it stands last in
  // the order and takes the tap where both buttons lie.
  EXPECT_EQ(order, (std::vector<platform::Canvas*>{seen, &canvas}));
  Button& below = AddButton(seen->gameObject(), "below", {0, 0, 200, 300});
  Button& above = AddButton(ui, "above", {0, 0, 100, 100});
  EXPECT_EQ(ButtonAt(*scene, {50, 50}), &above);
  EXPECT_EQ(ButtonAt(*scene, {150, 150}), &below);
}

}  // namespace
