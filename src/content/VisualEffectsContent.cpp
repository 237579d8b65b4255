#include "content/VisualEffectsContent.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "city/RouteLine.h"
#include "content/CameraLeash.h"
#include "content/CityLayout.h"
#include "content/SceneKit.h"
#include "effects/BezierCurvePointInformer.h"
#include "effects/CameraController.h"
#include "effects/FollowCameraEffects.h"
#include "effects/ParticlesAnimatedBezierFlowController.h"
#include "platform/fx/Animator.h"
#include "platform/fx/LineRenderer.h"
#include "platform/fx/Look.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"

namespace content {

namespace {

using platform::GameObject;

// A paved path looping round the fountain: the last point closes it on the first.
const std::vector<glm::vec3> kRoutePoints{{-1.0f, 0.05f, 7.5f}, {1.5f, 0.05f, 9.6f},
                                          {5.5f, 0.05f, 9.4f},  {7.5f, 0.05f, 7.5f},
                                          {3.0f, 0.05f, 5.8f},  {-1.0f, 0.05f, 7.5f}};
constexpr float kPathWidth = 0.8f;
constexpr platform::Color kPaving{0.8f, 0.74f, 0.64f, 1.0f};
// The marker is a child's ball rolled along the path.
constexpr float kBallSize = 0.45f;
constexpr platform::Color kBall{0.95f, 0.25f, 0.3f, 1.0f};

// Samples per second: once round the loop in 25 s.
constexpr float kMarkerSpeed = 240.0f;

// The fountain's jet, two curves in the stream's own space from the spout's
// top: straight up to its crest, then straight back down the middle onto
// the spout, so that it looks the same from every side (the model's bell of
// water falls round it). The end points first, then the handles, so moving
// an end point cannot drag a handle that is already in place. The swaying
// handle makes the jet rise and fall.
constexpr glm::vec3 kStreamPosition{3.3f, 1.4f, 7.6f};
const std::vector<std::pair<int, glm::vec3>> kStreamPoints{
    {0, {0.0f, 0.0f, 0.0f}}, {3, {0.0f, 3.3f, 0.0f}}, {6, {0.0f, 0.2f, 0.0f}},
    {1, {0.0f, 2.2f, 0.0f}}, {2, {0.0f, 3.5f, 0.0f}}, {4, {0.0f, 3.5f, 0.0f}},
    {5, {0.0f, 1.4f, 0.0f}}};
constexpr platform::Color kWaterDrops{0.75f, 0.9f, 1.0f, 0.85f};
constexpr float kSwaySeconds = 4.0f;
constexpr float kSwayHeight = 0.8f;

// Above the park, looking down onto the road where the crew works, which
// then takes close to two fifths of a phone's height, with the pavement
// beyond it and a strip of the park before it between the top bar and the
// upgrade buttons.
constexpr glm::vec3 kCameraPosition{0.0f, 13.0f, 6.5f};
constexpr float kCameraPitch = 55.0f;
// How far a drag takes the camera from there: the road stays in view.
constexpr glm::vec2 kDragLowest{-6.0f, -3.0f};
constexpr glm::vec2 kDragHighest{6.0f, 2.0f};

// The touch layer is seen by its own flat camera, far from the city so the
// world camera never sees it. 100 pixels of a 1920-pixel screen per unit.
constexpr glm::vec3 kUiCameraPosition{1000.0f, 0.0f, -10.0f};
constexpr float kUiHalfHeight = 9.6f;
constexpr float kUiDepth = 10.0f;
// The hint hand points at the crew from just above its head, wherever the
// world camera puts it on the screen; the model's fingertip is its origin.
constexpr glm::vec3 kHandPointsAt = layout::kCrewPosition + glm::vec3(-1.2f, 3.4f, 0.0f);
constexpr float kHandSize = 1.0f;

void BuildRouteLine(GameObject& parent) {
  platform::Scene& scene = parent.scene();
  GameObject& route = scene.CreateObject("RouteLine", &parent);
  auto& line = route.AddComponent<platform::LineRenderer>();
  line.width = kPathWidth;
  line.color = kPaving;
  // The last sample stops a hair short of the closing point.
  line.loop = true;

  auto& spline = route.AddComponent<RouteLine>();
  spline.speed = kMarkerSpeed;
  for (std::size_t i = 0; i < kRoutePoints.size(); ++i) {
    GameObject& point = scene.CreateObject("RoutePoint_" + std::to_string(i), &route);
    point.transform().setPosition(kRoutePoints[i]);
    spline.basePoint.emplace_back(point);
  }

  GameObject& marker = scene.CreateObject("RouteMarker", &parent);
  marker.transform().localPosition = kRoutePoints.front();
  auto& look = marker.AddComponent<platform::Look>();
  look.shape = platform::LookShape::Sphere;
  look.size = glm::vec3(kBallSize);
  look.color = kBall;
  look.sortOrder = 1;
  spline.sphere = platform::Ref<GameObject>(marker);
}

// Swings a handle up and down about where it was placed, bending the stream.
void AddSway(GameObject& handle) {
  const glm::vec3 rest = handle.transform().localPosition;
  auto& animator = handle.AddComponent<platform::Animator>();
  platform::AnimatorState& sway = animator.AddState("Sway", kSwaySeconds, true);
  platform::Transform* place = &handle.transform();
  sway.pose = [place, rest](float seconds) {
    const float phase = 2.0f * std::numbers::pi_v<float> * seconds / kSwaySeconds;
    place->localPosition = rest + glm::vec3(0.0f, kSwayHeight * std::sin(phase), 0.0f);
  };
  animator.Play("Sway");
}

void BuildBezierStream(GameObject& parent) {
  GameObject& stream = parent.scene().CreateObject("BezierStream", &parent);
  stream.transform().localPosition = kStreamPosition;
  auto& effect = stream.AddComponent<platform::ParticleEffect>();
  effect.loop = true;
  // Each particle draws on the shared random source: the rate stays as it
  // was, so that the game's own draws come out the same.
  effect.emission.rateOverTime = 8.0f;
  effect.startLifetime = 1.6f;
  effect.startSpeed = 0.0f;
  effect.startSize = 0.3f;
  effect.startColor = kWaterDrops;
  effect.maxParticles = 64;
  effect.simulationSpace = platform::SimulationSpace::Local;

  auto& flow = stream.AddComponent<ParticlesAnimatedBezierFlowController>();
  flow.UsePositions = true;
  BezierLogic& chain = flow.BezierLogic();
  chain.AddPoint();  // the default curve and a second one after it, with their handles
  for (const auto& [index, point] : kStreamPoints) chain.SetControlPoint(index, point, true);
  AddSway(flow.GetInformer(1)->gameObject());
}

const platform::Camera& BuildCameraRig(GameObject& parent) {
  GameObject& rig = parent.scene().CreateObject(kWorldCameraName, &parent);
  rig.transform().setPosition(kCameraPosition);
  rig.transform().setEulerAngles({kCameraPitch, 0.0f, 0.0f});
  const auto& camera = rig.AddComponent<platform::Camera>();
  auto& drag = rig.AddComponent<CameraController>();
  // Dragging builds on where the camera stands, not on the origin.
  drag.current_rotation_H = kCameraPosition.x;
  drag.current_rotation_V = kCameraPosition.z;
  auto& leash = rig.AddComponent<CameraLeash>();
  leash.lowest = glm::vec2(kCameraPosition.x, kCameraPosition.z) + kDragLowest;
  leash.highest = glm::vec2(kCameraPosition.x, kCameraPosition.z) + kDragHighest;
  return camera;
}

platform::Template TouchBurst() {
  return {"TouchBurst", [](GameObject& root) {
            auto& burst = root.AddComponent<platform::ParticleEffect>();
            burst.playOnAwake = false;
            burst.loop = false;
            burst.duration = 0.2f;
            burst.emission.rateOverTime = 0.0f;
            burst.emission.bursts = {{0.0f, 16}};
            burst.startLifetime = 0.5f;
            burst.startSpeed = 4.0f;
            burst.startSize = 0.25f;
            burst.startColor = platform::colors::yellow;
            burst.maxParticles = 32;
          }};
}

void BuildTouchEffects(GameObject& parent, const platform::Camera& worldCamera) {
  platform::Scene& scene = parent.scene();
  GameObject& uiView = scene.CreateObject("UICamera", &parent);
  uiView.transform().setPosition(kUiCameraPosition);
  auto& uiCamera = uiView.AddComponent<platform::Camera>();
  uiCamera.orthographic = true;
  uiCamera.orthographicSize = kUiHalfHeight;

  GameObject& bursts = scene.CreateObject("TouchBursts", &parent);
  bursts.transform().setPosition(kUiCameraPosition + glm::vec3(0.0f, 0.0f, kUiDepth));

  GameObject& hand = scene.CreateObject("HintHand", &parent);
  const glm::vec3 pointed = worldCamera.WorldToScreenPoint(kHandPointsAt);
  hand.transform().setPosition(uiCamera.ScreenToWorldPoint({pointed.x, pointed.y, kUiDepth}));
  platform::Look& handLook = AddModel(hand, "hand", glm::vec3(kHandSize), platform::colors::white);
  handLook.sortOrder = 10;
  handLook.castsShadow = false;

  GameObject& follower = scene.CreateObject("TouchFollower", &parent);
  follower.transform().setPosition(hand.transform().position());
  auto& glow = follower.AddComponent<platform::Look>();
  glow.shape = platform::LookShape::Sphere;
  glow.size = glm::vec3(0.5f);
  glow.color = {1.0f, 1.0f, 1.0f, 0.5f};
  glow.sortOrder = 9;
  auto& effects = follower.AddComponent<FollowCameraEffects>();
  effects.Root = platform::Ref<GameObject>(bursts);
  effects.uiCamera = platform::Ref<platform::Camera>(uiCamera);
  effects.particleTemplate = TouchBurst();
  effects.hand = platform::Ref<GameObject>(hand);
}

}  // namespace

void BuildVisualEffects(GameObject& parent) {
  // The behaviours wake once their fields are set.
  platform::Scene::Construction building(parent.scene());
  BuildRouteLine(parent);
  BuildBezierStream(parent);
  BuildTouchEffects(parent, BuildCameraRig(parent));
}

}  // namespace content
