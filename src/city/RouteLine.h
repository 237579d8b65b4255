#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/fx/LineRenderer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

// Lays a Catmull-Rom curve through the base points, draws it on the line
// renderer of its object and walks a marker once along the samples.
class RouteLine : public platform::Behaviour {
 public:
  // Every sample made by any route in this run, in the order they were made.
  static std::vector<glm::vec3>& lsPoint();

  std::vector<platform::Ref<platform::GameObject>> basePoint;
  int baseCount = 1000;
  platform::Ref<platform::GameObject> sphere;
  float speed = 60.0f;
  float length = 0.0f;
  platform::Ref<platform::LineRenderer> lineRender;

  void InitPoint();
  void GetTrackPoint(const std::vector<glm::vec3>& track);
  // The path with a phantom point added at each end; at least two points.
  static std::vector<glm::vec3> PathControlPointGenerator(const std::vector<glm::vec3>& path);
  // The curve point at t in [0, 1]; at least four control points.
  static glm::vec3 Interp(const std::vector<glm::vec3>& pos, float t);

  void Start() override;
  void Update() override;
};
