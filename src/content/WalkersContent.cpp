#include "content/WalkersContent.h"

#include <cmath>
#include <numbers>
#include <string>

#include "city/Car.h"
#include "city/EndPoint.h"
#include "city/Player.h"
#include "content/Buildings.h"
#include "content/CarFacing.h"
#include "content/CityLayout.h"
#include "content/QueueResumer.h"
#include "content/SceneKit.h"
#include "content/Vehicles.h"
#include "core/SceneTags.h"
#include "platform/fx/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"
#include "platform/tween/PathAnimation.h"

namespace content {

namespace {

using platform::GameObject;
using platform::LookShape;

// World places, in the world root's space.
constexpr glm::vec3 kQueueStart{12.0f, 0.0f, 21.5f};
constexpr glm::vec3 kDoor{-4.0f, 0.0f, 21.5f};
constexpr glm::vec3 kQueueEnd{-4.0f, 0.0f, 23.5f};
constexpr glm::vec3 kRouteStart{12.0f, 0.4f, 27.0f};
constexpr glm::vec3 kRoute[] = {
    {-12.0f, 0.4f, 27.0f}, {-12.0f, 0.4f, 30.0f}, {12.0f, 0.4f, 30.0f}, kRouteStart};
// On the stretch back along the far side, where every car passes once a lap.
constexpr glm::vec3 kEndPoint{0.0f, 0.5f, 30.0f};

constexpr glm::vec3 kPedestrianSize{0.6f, 1.6f, 0.6f};
constexpr glm::vec3 kTorso{0.5f, 0.7f, 0.4f};
constexpr float kLegLength = 0.55f;
constexpr float kStrideDegrees = 25.0f;
const platform::Color kTrousers{0.2f, 0.22f, 0.3f, 1.0f};
constexpr glm::vec3 kCarSize{1.6f, 0.8f, 0.9f};

// What a pedestrian's gaits move, kept on its body: a pose then holds a
// pointer and its two numbers, which std::function keeps without the heap.
class Stride : public platform::Component {
 public:
  Limbs limbs;
  glm::vec3 rest{0.0f};
};

// A gait: the body bobs `lift` high every `seconds`, arms and legs swinging.
void AddGait(platform::Animator& animator, const char* name, float seconds, float lift,
             const Stride& stride) {
  platform::AnimatorState& gait = animator.AddState(name, seconds, true);
  gait.pose = [moved = &stride, seconds, lift](float t) {
    const float wave = std::sin(2.0f * std::numbers::pi_v<float> * t / seconds);
    moved->transform().localPosition = moved->rest + glm::vec3(0.0f, lift * std::abs(wave), 0.0f);
    Swing(moved->limbs, kStrideDegrees * wave);
  };
}

platform::Template PedestrianTemplate(platform::Color color, int variant) {
  return {"Pedestrian_" + std::to_string(variant + 1), [color](GameObject& walker) {
            walker.transform().localPosition = kQueueStart;
            // Head, torso, arms and legs: the torso above legs reaching the ground.
            GameObject& body = Child(walker, "Body", {0.0f, kLegLength + kTorso.y / 2.0f, 0.0f});
            AddLook(body, LookShape::Box, kTorso, color);
            GameObject& head = Child(body, "Head", {0.0f, kTorso.y / 2.0f + 0.22f, 0.0f});
            AddLook(head, LookShape::Sphere, glm::vec3(0.4f), {0.98f, 0.85f, 0.7f, 1.0f});
            auto& stride = body.AddComponent<Stride>();
            stride.limbs = AddLimbs(body, kTorso, kLegLength, color, kTrousers);
            stride.rest = body.transform().localPosition;

            auto& box = AddBox(walker, kPedestrianSize, false);
            box.center = {0.0f, kPedestrianSize.y / 2.0f, 0.0f};
            auto& path = walker.AddComponent<platform::PathAnimation>();
            path.space = platform::PathSpace::Local;
            path.waypoints = {kDoor, kQueueEnd};
            path.duration = kWalkSeconds;
            path.ease = platform::Ease::Linear;

            auto& animator = walker.AddComponent<platform::Animator>();
            AddGait(animator, "walk", 0.5f, 0.12f, stride);
            AddGait(animator, "walk_1", 0.7f, 0.06f, stride);
            animator.AddState("idle", 1.0f, true);
            walker.AddComponent<Player>().animator = animator;
          }};
}

// A flame behind the car; cars show the first on white boosts and their own
// speed-ups, the second on yellow ones.
void TailFlame(GameObject& car, const char* name, platform::Color color) {
  GameObject& flame = Child(car, name, {-kCarSize.x / 2.0f - 0.2f, 0.0f, 0.0f});
  AddLook(flame, LookShape::Sphere, glm::vec3(0.35f), color);
  AddStream(flame, color, 20.0f, true);
  flame.SetActive(false);
}

platform::Template CarTemplate(platform::Color color, int variant) {
  return {"Car_" + std::to_string(variant + 1), [color, variant](GameObject& car) {
            car.tag = SceneTags::kCar;
            car.layer = layout::kCarLayer;
            car.transform().localPosition = kRouteStart;
            TailFlame(car, "TailFlame", {1.0f, 0.55f, 0.15f, 1.0f});
            TailFlame(car, "TailFlame1", {1.0f, 0.9f, 0.1f, 1.0f});
            // Its looks, after the two flames: CarFacing turns them.
            AddCarBody(Child(car, "Shell"), color, variant);

            AddBox(car, kCarSize, false);
            auto& body = car.AddComponent<platform::Rigidbody>();
            body.isKinematic = true;  // the route moves it
            body.useGravity = false;
            auto& path = car.AddComponent<platform::PathAnimation>();
            path.space = platform::PathSpace::Local;
            path.waypoints.assign(std::begin(kRoute), std::end(kRoute));
            path.duration = kCarLapSeconds;
            path.loops = -1;
            path.ease = platform::Ease::Linear;
            car.AddComponent<Car>()._layerMask = 1 << layout::kCarLayer;
          }};
}

GameObject& Trigger(GameObject& world, const char* tag, glm::vec3 at, glm::vec3 size) {
  GameObject& trigger = Child(world, tag, at);
  trigger.tag = tag;
  AddBox(trigger, size, true);
  return trigger;
}

void BuildStreets(GameObject& world, const WorldLook& look) {
  GameObject& land = Child(world, "Ground", {0.0f, -0.3f, 12.0f});
  // Drawn after what lies on it (it is far from the camera), so that only
  // the land left in sight is shaded.
  AddLook(land, LookShape::Box, {80.0f, 0.2f, 50.0f}, look.ground);
  GameObject& pavement = Child(world, "Pavement", {0.0f, -0.1f, 21.75f});
  AddLook(pavement, LookShape::Box, {60.0f, 0.2f, 3.5f}, look.pavement);
  AddKiosk(Child(world, "QueueHouse", {kQueueEnd.x, 0.0f, 23.7f}), look);
  GameObject& street = Child(world, "BackStreet", {0.0f, -0.1f, 28.5f});
  AddLook(street, LookShape::Box, {30.0f, 0.2f, 5.0f}, look.road);
}

}  // namespace

Walkers BuildWalkers(GameObject& world, const WorldLook& look) {
  BuildStreets(world, look);
  // The door is passed on the way to the queue's end, inside the house.
  Trigger(world, SceneTags::kPlayerDoorEnd, {kDoor.x, 0.8f, 22.4f}, {1.2f, 2.0f, 0.4f});
  Trigger(world, SceneTags::kPlayerEnd, kQueueEnd + glm::vec3(0.0f, 0.8f, 0.0f), {1.2f, 2.0f, 1.0f})
      .AddComponent<QueueResumer>();

  GameObject& end = Child(world, "EndPoint", kEndPoint);
  AddLook(end, LookShape::Box, {0.3f, 2.0f, 3.4f}, {0.95f, 0.95f, 0.95f, 1.0f});
  AddBox(end, {1.0f, 2.0f, 1.6f}, false);
  end.AddComponent<EndPoint>();

  // On the world root, the cars' parent, so it runs while the world shows.
  world.AddComponent<CarFacing>().laneMiddleZ = (kRouteStart.z + kRoute[1].z) / 2.0f;
  Walkers walkers;
  // Straight under the world root: every car asks for its world position
  // each frame, and each level above it costs a matrix.
  walkers.root = world;
  for (std::size_t i = 0; i < look.walkers.size(); ++i) {
    walkers.pedestrians.push_back(PedestrianTemplate(look.walkers[i], static_cast<int>(i)));
  }
  for (std::size_t i = 0; i < look.cars.size(); ++i) {
    walkers.cars.push_back(CarTemplate(look.cars[i], static_cast<int>(i)));
  }
  return walkers;
}

}  // namespace content
