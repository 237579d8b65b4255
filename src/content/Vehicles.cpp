#include "content/Vehicles.h"

#include "content/SceneKit.h"

namespace content {

namespace {

using platform::Color;
using platform::GameObject;
using platform::LookShape;

const Color kGlass{0.22f, 0.32f, 0.42f, 1.0f};
const Color kTyre{0.1f, 0.1f, 0.11f, 1.0f};
const Color kHeadlight{1.0f, 0.96f, 0.7f, 1.0f};
const Color kTaillight{0.9f, 0.1f, 0.1f, 1.0f};
const Color kSign{1.0f, 0.75f, 0.2f, 1.0f};
constexpr float kSkin = 0.03f;  // how far glass and lights stand out of the body

// A pair of wheels of `diameter` on one axle across the vehicle, `wide`
// from tyre to tyre, their bottoms kWheelDrop below the origin: one cylinder
// whose middle the body hides.
void AddAxle(GameObject& vehicle, float x, float wide, float diameter) {
  GameObject& axle = Child(vehicle, "Wheels", {x, -kWheelDrop + diameter / 2.0f, 0.0f});
  axle.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  AddLook(axle, LookShape::Cylinder, {diameter, wide, diameter}, kTyre);
}

// A strip of lights `wide` across the face at `x`, `y` high.
void AddLights(GameObject& vehicle, float x, float y, float wide, Color color) {
  AddLook(Child(vehicle, "Lights", {x, y, 0.0f}), LookShape::Box, {0.04f, 0.1f, wide}, color);
}

struct CarShape {
  float length;
  float cabinLength;
  float cabinX;  // the cabin's centre along the body
  float cabinHeight;
};

constexpr CarShape kCarShapes[] = {
    {1.6f, 0.85f, -0.1f, 0.34f},   // saloon
    {1.5f, 0.9f, -0.25f, 0.38f},   // hatchback
    {1.7f, 1.25f, -0.15f, 0.48f},  // van
};

}  // namespace

void AddCarBody(GameObject& car, Color paint, int variant) {
  const CarShape& shape = kCarShapes[variant % 3];
  constexpr float kWidth = 0.9f;
  constexpr float kBodyHeight = 0.4f;
  AddLook(car, LookShape::Box, {shape.length, kBodyHeight, kWidth}, paint);
  GameObject& cabin =
      Child(car, "Cabin", {shape.cabinX, (kBodyHeight + shape.cabinHeight) / 2.0f, 0.0f});
  AddLook(cabin, LookShape::Box, {shape.cabinLength, shape.cabinHeight, kWidth * 0.86f}, kGlass);
  // The roof short of the cabin's ends, so the windscreens show from above.
  AddLook(Child(cabin, "Roof", {-shape.cabinLength * 0.08f, shape.cabinHeight / 2.0f, 0.0f}),
          LookShape::Box, {shape.cabinLength * 0.62f, 0.06f, kWidth * 0.8f}, Shade(paint, 1.1f));
  const float axle = shape.length / 2.0f - 0.32f;
  for (const float x : {-axle, axle}) AddAxle(car, x, kWidth + 0.16f, 0.36f);
  AddLights(car, shape.length / 2.0f + kSkin, 0.05f, kWidth * 0.8f, kHeadlight);
  AddLights(car, -shape.length / 2.0f - kSkin, 0.05f, kWidth * 0.8f, kTaillight);
}

void AddBusBody(GameObject& bus, Color paint, float length) {
  constexpr float kWidth = 1.5f;
  constexpr float kHeight = 1.55f;
  constexpr float kFloor = -kWheelDrop + 0.25f;  // the body's bottom
  const float middle = kFloor + kHeight / 2.0f;
  AddLook(Child(bus, "Body", {0.0f, middle, 0.0f}), LookShape::Box, {length, kHeight, kWidth},
          paint);
  AddLook(Child(bus, "Roof", {0.0f, kFloor + kHeight + 0.04f, 0.0f}), LookShape::Box,
          {length - 0.1f, 0.08f, kWidth - 0.1f}, Shade(paint, 1.15f));
  // A band of windows along both sides and the windscreen at the front.
  const float bandY = kFloor + kHeight * 0.68f;
  AddLook(Child(bus, "Windows", {-0.2f, bandY, 0.0f}), LookShape::Box,
          {length - 0.9f, kHeight * 0.36f, kWidth + 2.0f * kSkin}, kGlass);
  AddLook(Child(bus, "Windscreen", {length / 2.0f + kSkin / 2.0f, bandY - 0.1f, 0.0f}),
          LookShape::Box, {kSkin, kHeight * 0.5f, kWidth - 0.2f}, kGlass);
  AddLook(Child(bus, "Sign", {length / 2.0f + kSkin, kFloor + kHeight - 0.15f, 0.0f}),
          LookShape::Box, {kSkin, 0.16f, kWidth * 0.6f}, kSign);
  AddLook(
      Child(bus, "Door", {length / 2.0f - 0.7f, kFloor + kHeight * 0.45f, -kWidth / 2.0f - kSkin}),
      LookShape::Box, {0.6f, kHeight * 0.8f, kSkin}, kGlass);
  const float axle = length / 2.0f - 0.6f;
  for (const float x : {-axle, axle}) AddAxle(bus, x, kWidth + 0.16f, 0.6f);
  AddLights(bus, length / 2.0f + kSkin, kFloor + 0.2f, kWidth * 0.8f, kHeadlight);
  AddLights(bus, -length / 2.0f - kSkin, kFloor + 0.2f, kWidth * 0.8f, kTaillight);
}

}  // namespace content
