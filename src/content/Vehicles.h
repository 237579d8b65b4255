#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/GameObject.h"

// The looks of what drives on the streets, round the object's origin, its
// front towards +x and its wheels' bottoms `kWheelDrop` below the origin.
namespace content {

inline constexpr float kWheelDrop = 0.4f;

// A car's model (body, cabin with windows, wheels that roll, lights);
// `variant` picks a saloon, a hatchback or a van. It is `car`'s own look.
void AddCarBody(platform::GameObject& car, platform::Color paint, int variant);

// Declares every vehicle's model, for those built from templates later.
void DeclareVehicleModels();

// A bus `length` long, `bus`'s own look: body, a band of windows, a
// windscreen with a lit sign above it, wheels that roll.
void AddBusBody(platform::GameObject& bus, platform::Color paint, float length);

}  // namespace content
