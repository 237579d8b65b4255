#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "ui/CoinsAnimSpeedParam.h"

// One pooled coin of a burst: idle and hidden at `hidePos`, or in flight
// towards `desPos`, curving in from a random first heading.
struct CoinsAnimCoinParam {
  int ID = 0;                        // index in the pool
  std::function<void(int)> endAnim;  // told the ID on arrival
  float startZ = 0.0f;
  platform::Ref<platform::GameObject> gObject;
  bool used = false;                // in flight
  glm::vec3 targetDirection{0.0f};  // z always 0
  CoinsAnimSpeedParam translateParam;
  CoinsAnimSpeedParam directionParam;
  CoinsAnimSpeedParam rotateParam;
  glm::vec3 desPos{0.0f};
  float minDistance = 0.01f;  // arrival distance, unless a frame's stride is longer
  glm::vec3 hidePos{0.0f};

  void Start(glm::vec3 from, float scale, glm::vec3 destination, float arrivalDistance,
             const CoinsAnimSpeedParam& translate, const CoinsAnimSpeedParam& direction,
             const CoinsAnimSpeedParam& rotate);
  // One frame of flight; a coin that arrives is hidden and reported.
  void Fly();
  void Hide();
};
