/*
 * Gives a vehicle its painted model and a looping roll clip; the models and clip it uses are the
 * ones declared here.
 */
#include "content/Vehicles.h"

#include "content/SceneKit.h"
#include "platform/resources/ModelNeeds.h"

namespace content {

namespace {

using platform::Color;
using platform::GameObject;

constexpr const char* kCarModels[] = {"saloon", "hatchback", "van"};
constexpr float kBusModelLength = 4.6f;  // as modelled, stretched to the length asked for

void Drive(GameObject& vehicle, platform::Look& look) {
  LoopClip(vehicle, look, "roll", kRollSeconds);
}

}  // namespace

void DeclareVehicleModels() {
  for (const char* model : kCarModels) platform::ModelNeeds::Add(model, {}, {"roll"});
  platform::ModelNeeds::Add("bus", {}, {"roll"});
}

void AddCarBody(GameObject& car, Color paint, int variant) {
  // `variant` is zero or more and wraps round: 4 gives index 1, the hatchback.
  Drive(car, AddModel(car, kCarModels[variant % 3], glm::vec3(1.0f), paint));
}

void AddBusBody(GameObject& bus, Color paint, float length) {
  // Only x is stretched: a length of 9.2 doubles it, while height and width stay as modelled.
  const float scale = length / kBusModelLength;
  Drive(bus, AddModel(bus, "bus", {scale, 1.0f, 1.0f}, paint));
}

}  // namespace content
