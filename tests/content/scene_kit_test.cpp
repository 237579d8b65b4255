#include <gtest/gtest.h>

#include <cstring>

#include "content/SceneKit.h"
#include "platform/scene/Transform.h"
#include "support/Fresh.h"

namespace {

using SwingingLimbs = testing_support::Fresh;

// The turn a limb shows is the one its angle names, to the bit: the arm on
// one side and the leg on the other take the angle, the other two its opposite.
TEST_F(SwingingLimbs, SwingTurnsEachLimbByItsOwnAngleExactly) {
  platform::GameObject& body = scene->CreateObject("Body");
  const content::Limbs limbs = content::AddLimbs(body, {0.5f, 0.7f, 0.4f}, 0.55f,
                                                 platform::colors::white, platform::colors::white);
  const auto same = [](const glm::quat& a, const glm::quat& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  };
  for (const float degrees : {0.0f, -0.0f, 25.0f, -25.0f, 7.3f, 1e-4f, -179.9f, 360.0f}) {
    content::Swing(limbs, degrees);
    const glm::quat ahead = platform::QuatFromEuler({0.0f, 0.0f, degrees});
    const glm::quat back = platform::QuatFromEuler({0.0f, 0.0f, -degrees});
    EXPECT_TRUE(same(limbs.arms[0]->localRotation, ahead)) << degrees;
    EXPECT_TRUE(same(limbs.legs[1]->localRotation, ahead)) << degrees;
    EXPECT_TRUE(same(limbs.arms[1]->localRotation, back)) << degrees;
    EXPECT_TRUE(same(limbs.legs[0]->localRotation, back)) << degrees;
  }
}

}  // namespace
