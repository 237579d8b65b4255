#include "content/DecorationContent.h"

#include "city/CitysOrnaments.h"
#include "city/CitysOrnamentsIncome.h"
#include "content/DecorationIncome.h"
#include "content/SceneKit.h"
#include "platform/fx/Animator.h"
#include "platform/ui/TextMesh.h"

namespace content {

namespace {

using platform::GameObject;
using platform::LookShape;

constexpr glm::vec3 kSetPosition{0.0f, 0.0f, 20.2f};
constexpr float kLampStandardsX[] = {-5.0f, 5.0f};
constexpr float kStreetlampsX[] = {-7.5f, -2.5f, 2.5f, 7.5f};
constexpr glm::vec3 kBusPosition{-9.0f, 0.8f, 1.3f};
constexpr glm::vec3 kBusStopPosition{-9.0f, 1.1f, 2.6f};
constexpr platform::Color kLight{1.0f, 0.95f, 0.6f, 1.0f};
constexpr platform::Color kIncomeGreen{0.3f, 1.0f, 0.4f, 1.0f};
constexpr float kLabelHeight = 3.8f;
constexpr float kLabelRise = 1.0f;
constexpr float kLabelSeconds = 1.2f;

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
    place->localPosition = {0.0f, kLabelHeight + kLabelRise * seconds / kLabelSeconds, 0.0f};
  };
  in.next = "OrnamentsIncomeOut";
  animator.AddState("OrnamentsIncomeOut", 0.0f).OnStart([&label] { label.SetActive(false); });
  return label;
}

GameObject& LampStandard(GameObject& set, const WorldLook& look, float x) {
  GameObject& lamp = Hidden(Child(set, "LampStandard", {x, 1.5f, 0.0f}));
  AddLook(lamp, LookShape::Box, {0.25f, 3.0f, 0.25f}, look.lamp);
  GameObject& head = Child(lamp, "Light", {0.0f, 1.7f, 0.0f});
  AddLook(head, LookShape::Sphere, glm::vec3(0.6f), kLight);
  GameObject& flash = Child(lamp, "Flash", {0.0f, 1.7f, 0.0f});
  auto& income = lamp.AddComponent<CitysOrnamentsIncome>();
  income.particleSystem = AddBurst(flash, kLight, 16, 0.8f, false);
  income.IncomeText = IncomeLabel(lamp);
  return lamp;
}

GameObject& Streetlamp(GameObject& set, const WorldLook& look, float x) {
  GameObject& lamp = Hidden(Child(set, "Streetlamp", {x, 1.2f, 0.4f}));
  AddLook(lamp, LookShape::Box, {0.15f, 2.4f, 0.15f}, look.lamp);
  GameObject& head = Child(lamp, "Light", {0.0f, 1.3f, -0.3f});
  AddLook(head, LookShape::Box, {0.3f, 0.15f, 0.6f}, kLight);
  return lamp;
}

}  // namespace

void BuildDecorations(GameObject& world, const WorldLook& look) {
  GameObject& set = Child(world, "Ornaments", kSetPosition);
  auto& ornaments = set.AddComponent<CitysOrnaments>();
  set.AddComponent<DecorationIncome>();
  for (float x : kLampStandardsX) ornaments.Lampstandard.emplace_back(LampStandard(set, look, x));

  OrnamentsType lamps{Ornamental::streetlamp, {}};
  for (float x : kStreetlampsX) lamps.Ornaments.emplace_back(Streetlamp(set, look, x));

  OrnamentsType buses{Ornamental::bus, {}};
  GameObject& bus = Hidden(Child(set, "Bus", kBusPosition));
  AddLook(bus, LookShape::Box, {4.0f, 1.6f, 1.6f}, look.bus);
  GameObject& stop = Hidden(Child(set, "BusStop", kBusStopPosition));
  AddLook(stop, LookShape::Box, {2.0f, 2.2f, 0.8f}, look.lamp);
  buses.Ornaments = {bus, stop};

  ornaments.OrnamentsList = {lamps, buses};
}

}  // namespace content
