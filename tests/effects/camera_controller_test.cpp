/*
 * Feeds queued pointer input to a camera controller and checks how far the camera slides. Pointer
 * x moves it along world x and pointer y along world z, each scaled by its own speed, and only
 * while a button or finger is down. Input is queued first and then taken up by the next Frame
 * call.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/CameraController.h"
#include "platform/device/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "support/Fresh.h"

namespace {

using platform::Input;
using platform::TouchAction;

enum class Hold { Nothing, PointerButton, Finger };

struct DragCase {
  std::string name;
  Hold hold;
  glm::vec2 pixels;  // pointer movement in the frame; ten pixels make one axis unit
  float hSpeed;
  float vSpeed;
  glm::vec3 moved;
};

class Dragging : public testing_support::Fresh, public testing::WithParamInterface<DragCase> {
 protected:
  // BeginFrame comes before Step so that the controller sees the queued input as belonging to this
  // frame.
  void Frame() {
    Input::BeginFrame();
    scene->Step(1.0f / 60.0f);
  }
};

TEST_P(Dragging, SlidesTheCameraAcrossTheGroundAtItsHeight) {
  const DragCase& c = GetParam();
  const glm::vec3 start{3, 12, -4};
  platform::GameObject& object = scene->CreateObject("camera");
  object.transform().setPosition(start);
  object.AddComponent<platform::Camera>();
  auto& drag = object.AddComponent<CameraController>();
  // Despite their names these hold the camera's x and z position, not angles, so they start out
  // matching the object.
  drag.current_rotation_H = start.x;
  drag.current_rotation_V = start.z;
  drag.rotation_H_speed = c.hSpeed;
  drag.rotation_V_speed = c.vSpeed;

  const glm::vec2 pointer{500, 800};
  Input::QueueMouseMove(pointer);
  // One frame with nothing held settles the pointer, so the next frame's movement is exactly the
  // case's pixels.
  Frame();
  if (c.hold == Hold::PointerButton) Input::QueueMouseButton(0, true);
  if (c.hold == Hold::Finger) Input::QueueTouch(0, TouchAction::Down, pointer);
  // The finger case moves through the mouse position too; the touch only marks the pointer as
  // held.
  Input::QueueMouseMove(pointer + c.pixels);
  Frame();

  const glm::vec3 at = object.transform().position();
  EXPECT_FLOAT_EQ(at.x, start.x + c.moved.x);
  EXPECT_FLOAT_EQ(at.y, start.y) << "the height is kept";
  EXPECT_FLOAT_EQ(at.z, start.z + c.moved.z);
  EXPECT_FLOAT_EQ(drag.current_rotation_H, at.x);
  EXPECT_FLOAT_EQ(drag.current_rotation_V, at.z);

  // Held still, the camera stays where the drag left it.
  Frame();
  EXPECT_EQ(object.transform().position(), at);
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, Dragging,
    testing::Values(
        DragCase{"button_right", Hold::PointerButton, {20, 0}, 1, 1, {2, 0, 0}},
        DragCase{"button_up_faster", Hold::PointerButton, {0, 10}, 1, 2, {0, 0, 2}},
        DragCase{
            "button_diagonal_slower", Hold::PointerButton, {-30, -40}, 0.5f, 0.5f, {-1.5f, 0, -2}},
        DragCase{"finger", Hold::Finger, {20, 10}, 1, 1, {2, 0, 1}},
        // Nothing limits how far it goes.
        DragCase{"far", Hold::PointerButton, {50000, 0}, 1, 1, {5000, 0, 0}},
        DragCase{"not_held", Hold::Nothing, {20, 10}, 1, 1, {0, 0, 0}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
