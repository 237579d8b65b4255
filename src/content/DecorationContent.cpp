#include "content/DecorationContent.h"

#include "city/CityOrnaments.h"
#include "city/CityOrnamentsIncome.h"
#include "content/DecorationIncome.h"
#include "content/DecorationLevels.h"
#include "content/SceneKit.h"
#include "content/Vehicles.h"
#include "platform/fx/Animator.h"
#include "platform/fx/PointLight.h"
#include "platform/tween/PathAnimation.h"
#include "platform/ui/TextMesh.h"

namespace content {

namespace {

using platform::GameObject;
using platform::LookShape;

constexpr glm::vec3 kSetPosition{0.0f, 0.0f, 20.2f};
constexpr float kLampStandardsX[] = {-5.0f, 5.0f};
constexpr float kStreetlampsX[] = {-7.5f, -2.5f, 2.5f, 7.5f};
// Shown two a level from level 3, nearest the middle first.
constexpr float kExtraStreetlampsX[] = {0.0f, 10.0f, -10.0f, 12.5f, -12.5f, 15.0f};
// Parked behind the queue's house, on the strip before the back street.
constexpr glm::vec3 kBusPosition{3.5f, kWheelDrop, 4.8f};
constexpr float kBusLength = 4.0f;
constexpr glm::vec3 kBusStopPosition{0.2f, 1.1f, 4.6f};
// One more bus a level from level 3 drives the back street's middle lane,
// between the cars' lanes, towards −x; it goes back under the street out of
// sight. The start points space them out.
constexpr float kBusLaneZ = 8.3f;
constexpr float kBusRouteEndX = 26.0f;
constexpr float kBusesStartX[] = {8.0f, -14.0f, 22.0f};
constexpr float kBusUnderground = -3.0f;
constexpr float kBusLapSeconds = 24.0f;
constexpr platform::Color kLight{1.0f, 0.95f, 0.6f, 1.0f};
constexpr float kLampReach = 6.0f;  // how far a lamp's pool of light reaches
constexpr platform::Color kIncomeGreen{0.3f, 1.0f, 0.4f, 1.0f};
constexpr float kLabelHeight = 3.8f;
constexpr float kLabelRise = 1.0f;
constexpr float kLabelSeconds = 1.2f;

// The pool of light a lamp's head throws round it at night.
void AddLampPool(GameObject& head, const WorldLook& look) {
  if (look.lampGlow <= 0.0f) return;
  auto& light = head.AddComponent<platform::PointLight>();
  light.color = kLight;
  light.intensity = look.lampGlow;
  light.range = kLampReach;
}

GameObject& Hidden(GameObject& object) {
  object.SetActive(false);
  return object;
}

// The income label: "OrnamentsIncomeIn" shows it rising, then hides it, so
// that the next payment can show it again.
GameObject& IncomeLabel(GameObject& lamp) {
  GameObject& label = Hidden(Child(lamp, "IncomeText", {0.0f, kLabelHeight, 0.0f}));
  auto& text = label.AddComponent<platform::TextMesh>();
  text.color = kIncomeGreen;
  text.size = 0.7f;
  auto& animator = label.AddComponent<platform::Animator>();
  platform::AnimatorState& in = animator.AddState("OrnamentsIncomeIn", kLabelSeconds);
  platform::Transform* place = &label.transform();
  in.pose = [place](float seconds) {
    // Worked out from the state's time, not added up, so a replay begins at 3.8 again; at 0.6 s
    // the label stands at 3.8 + 1.0 × 0.6 / 1.2 = 4.3.
    place->localPosition = {0.0f, kLabelHeight + kLabelRise * seconds / kLabelSeconds, 0.0f};
  };
  in.next = "OrnamentsIncomeOut";
  // A state of no length, there for its start callback: the label is hidden only once the rise has
  // run its full time.
  animator.AddState("OrnamentsIncomeOut", 0.0f).OnStart([&label] { label.SetActive(false); });
  return label;
}

GameObject& LampStandard(GameObject& set, const WorldLook& look, float x) {
  GameObject& lamp = Hidden(Child(set, "LampStandard", {x, 1.5f, 0.0f}));
  AddLook(lamp, LookShape::Box, {0.25f, 3.0f, 0.25f}, look.lamp);
  GameObject& head = Child(lamp, "Light", {0.0f, 1.7f, 0.0f});
  AddLook(head, LookShape::Sphere, glm::vec3(0.6f), kLight);
  AddLampPool(head, look);
  GameObject& flash = Child(lamp, "Flash", {0.0f, 1.7f, 0.0f});
  auto& income = lamp.AddComponent<CityOrnamentsIncome>();
  income.particleSystem = AddBurst(flash, kLight, 16, 0.8f, false);
  income.IncomeText = IncomeLabel(lamp);
  return lamp;
}

GameObject& Streetlamp(GameObject& set, const WorldLook& look, float x, const char* name,
                       DecorationLevels& levels) {
  GameObject& lamp = Hidden(Child(set, name, {x, 1.2f, 0.4f}));
  AddModel(lamp, "streetlamp", glm::vec3(1.0f), look.lamp);
  // The lit lens under the model's hood.
  GameObject& head = Child(lamp, "Light", {0.0f, 1.3f, -0.3f});
  levels.lights.emplace_back(AddLook(head, LookShape::Box, {0.28f, 0.06f, 0.56f}, kLight));
  AddLampPool(head, look);
  GameObject& glow = Child(head, "Glow", {0.0f, -0.05f, 0.0f});
  AddLook(glow, LookShape::Sphere, glm::vec3(1.0f), {1.0f, 0.95f, 0.6f, 0.3f});
  levels.glows.emplace_back(glow);
  return lamp;
}

GameObject& DrivingBus(GameObject& set, const WorldLook& look, float startX) {
  GameObject& bus = Hidden(Child(set, "DrivingBus", {startX, kWheelDrop, kBusLaneZ}));
  // The half turn for driving towards −x sits on a child, so the object the path moves stays
  // unturned.
  GameObject& body = Child(bus, "Facing");
  body.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
  AddBusBody(body, look.bus, kBusLength);
  auto& path = bus.AddComponent<platform::PathAnimation>();
  path.space = platform::PathSpace::Local;
  const float y = kWheelDrop;
  // Along the road to −26, down, back under the street to 26, up, and on to where the bus was
  // placed. Ending there closes the lap, so it repeats without a jump. Each start lies on the same
  // loop, so the laps are equally long and, with one duration, the buses keep their spacing.
  path.waypoints = {{-kBusRouteEndX, y, kBusLaneZ},
                    {-kBusRouteEndX, kBusUnderground, kBusLaneZ},
                    {kBusRouteEndX, kBusUnderground, kBusLaneZ},
                    {kBusRouteEndX, y, kBusLaneZ},
                    {startX, y, kBusLaneZ}};
  path.duration = kBusLapSeconds;
  path.loops = -1;
  // An ease would change the bus's speed around its start point on every lap.
  path.ease = platform::Ease::Linear;
  return bus;
}

}  // namespace

void BuildDecorations(GameObject& world, const WorldLook& look) {
  GameObject& set = Child(world, "Ornaments", kSetPosition);
  auto& ornaments = set.AddComponent<CityOrnaments>();
  set.AddComponent<DecorationIncome>();
  auto& levels = set.AddComponent<DecorationLevels>();
  for (float x : kLampStandardsX) ornaments.LampStandards.emplace_back(LampStandard(set, look, x));

  OrnamentsType lamps{Ornamental::streetlamp, {}};
  for (float x : kStreetlampsX) {
    lamps.Ornaments.emplace_back(Streetlamp(set, look, x, "Streetlamp", levels));
  }
  for (float x : kExtraStreetlampsX) {
    levels.extraLamps.emplace_back(Streetlamp(set, look, x, "ExtraStreetlamp", levels));
  }

  OrnamentsType buses{Ornamental::bus, {}};
  GameObject& bus = Hidden(Child(set, "Bus", kBusPosition));
  AddBusBody(bus, look.bus, kBusLength);
  GameObject& stop = Hidden(Child(set, "BusStop", kBusStopPosition));
  // A shelter (roof, posts, glass, bench) with the stop's round sign.
  AddModel(stop, "busstop", glm::vec3(1.0f), look.lamp);
  buses.Ornaments = {bus, stop};
  for (float x : kBusesStartX) levels.drivingBuses.emplace_back(DrivingBus(set, look, x));

  ornaments.OrnamentsList = {lamps, buses};
}

}  // namespace content
