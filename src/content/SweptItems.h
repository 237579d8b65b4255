#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/fx/Look.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace content {

// On the cleaner's volume, before its CityCleaner: each item the cleaner
// takes is seen swept up. A copy of the item's look leaves where the item
// lay, shrinks as it flies in a low arc into the sweeper at `into`, and ends
// in a puff, a disc that grows and fades. The item itself, the pay and its
// timing are the cleaner's, untouched. The copies are kept and reused.
class SweptItems : public platform::Behaviour {
 public:
  struct Copy {
    platform::Ref<platform::GameObject> object;
    platform::Ref<platform::Look> look;
    platform::Ref<platform::Look> puff;
  };
  std::vector<Copy> copies;
  glm::vec3 into{0.0f};  // local to the volume

  static constexpr float kFlySeconds = 0.3f;
  static constexpr float kPuffSeconds = 0.25f;

  void OnTriggerEnter(platform::Collider& other) override;
  void Update() override;

 private:
  struct Flight {
    glm::vec3 from{0.0f};
    float seconds = 0.0f;
  };
  Copy* Free();
  void Pose(Copy& copy, const Flight& flight);

  std::vector<Flight> flights_;
  int flying_ = 0;
};

}  // namespace content
