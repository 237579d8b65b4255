/*
 * Builds the visual effects under a bare parent object and steps the scene by hand to see that the
 * route line, the Bézier stream, the tap burst and the camera drag move as they should. The
 * fixture builds everything before each test but runs no frame, so each test first calls Frame
 * once. Input is queued and takes effect in the frame that follows, which is why the tests put a
 * Frame between presses and checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "city/RouteLine.h"
#include "content/VisualEffectsContent.h"
#include "effects/BezierCurvePointInformer.h"
#include "effects/FollowCameraEffects.h"
#include "effects/ParticlesAnimatedBezierFlowController.h"
#include "platform/device/Input.h"
#include "platform/device/Log.h"
#include "platform/fx/LineRenderer.h"
#include "platform/fx/Look.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "support/Fresh.h"

namespace {

using platform::GameObject;
using platform::Input;

class VisualEffects : public testing_support::Fresh {
 protected:
  VisualEffects() {
    GameObject& parent = scene->CreateObject("VisualEffects");
    content::BuildVisualEffects(parent);
  }

  // Input::BeginFrame comes first, so the step sees the events queued since the last frame.
  // Frame(60) is one second of play.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Input::BeginFrame();
      scene->Step(1.0f / 60.0f);
    }
  }

  // Throws with the name instead of handing back null: GoogleTest reports the exception as a
  // failure of that test, where a null pointer would crash the run.
  GameObject& Object(const std::string& name) const {
    GameObject* found = scene->Find(name);
    if (!found) throw std::runtime_error("no object \"" + name + "\"");
    return *found;
  }
};

TEST_F(VisualEffects, BuildsWithoutComplaintAndEveryShapeHasALook) {
  Frame();
  for (const auto& line : platform::Log::Lines()) {
    EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
  }
  for (const char* name : {"RouteMarker", "HintHand", "TouchFollower"}) {
    EXPECT_NE(Object(name).GetComponent<platform::Look>(), nullptr) << name;
  }
  EXPECT_NE(Object("RouteLine").GetComponent<platform::LineRenderer>(), nullptr);
  EXPECT_NE(Object("BezierStream").GetComponent<platform::ParticleEffect>(), nullptr);
}

TEST_F(VisualEffects, TheMarkerWalksAlongTheRouteLine) {
  Frame();
  const std::vector<glm::vec3>& line =
      Object("RouteLine").GetComponent<platform::LineRenderer>()->positions;
  ASSERT_GT(line.size(), 1000u);
  EXPECT_EQ(line, RouteLine::lsPoint());
  // A closed loop: the line ends where it started.
  EXPECT_LT(glm::distance(line.front(), line.back()), 0.05f);

  const GameObject& marker = Object("RouteMarker");
  std::vector<std::size_t> seen;
  for (int second = 0; second < 3; ++second) {
    Frame(60);
    // The search wants an exact match, so a marker standing between two of the line's points
    // fails.
    const auto at = std::find(line.begin(), line.end(), marker.transform().position());
    ASSERT_NE(at, line.end()) << "the marker sits on the line";
    seen.push_back(static_cast<std::size_t>(at - line.begin()));
  }
  // The rise holds only while the marker hasn't come round to the line's start again within these
  // three seconds.
  EXPECT_LT(seen[0], seen[1]);
  EXPECT_LT(seen[1], seen[2]);
  EXPECT_GT(glm::distance(line[seen[0]], line[seen[2]]), 1.0f) << "it really moves";
}

// The shortest distance from `point` to the curve, sampled finely.
float DistanceToCurve(const BezierLogic& chain, const glm::vec3& point) {
  float nearest = std::numeric_limits<float>::max();
  // Both ends, 0 and 1, are among the 2001 samples. The nearest sample is never closer than the
  // curve itself, so the result can only be too large.
  for (int i = 0; i <= 2000; ++i) {
    nearest = std::min(nearest, glm::distance(chain.GetPoint(i / 2000.0f), point));
  }
  return nearest;
}

TEST_F(VisualEffects, TheStreamFlowsAlongTheChainItsSwayingHandleBends) {
  Frame();
  GameObject& stream = Object("BezierStream");
  auto& flow = *stream.GetComponent<ParticlesAnimatedBezierFlowController>();
  BezierLogic& chain = flow.BezierLogic();
  ASSERT_EQ(chain.ControlPointCount(), 7);
  // A copy, since the chain is a reference and its points move on as frames run.
  const glm::vec3 swayingBefore = chain.GetControlPoint(1);

  Frame(150);
  // Every handle is a scene object standing on its control point; the swaying
  // one is a frame ahead, since its animation poses it after the handles read.
  ASSERT_EQ(flow.GetInformers().size(), 7u);
  for (BezierCurvePointInformer* handle : flow.GetInformers()) {
    // The control points are in the stream's own space, so the handle's world position is brought
    // into it first.
    const glm::vec3 local =
        stream.transform().InverseTransformPoint(handle->transform().position());
    const float tolerance = handle->Index == 1 ? 0.05f : 1e-4f;
    EXPECT_LT(glm::distance(local, chain.GetControlPoint(handle->Index)), tolerance)
        << handle->gameObject().name();
  }
  EXPECT_GT(glm::distance(chain.GetControlPoint(1), swayingBefore), 0.1f)
      << "the animated handle bends the stream";

  const auto& particles = stream.GetComponent<platform::ParticleEffect>()->particles();
  ASSERT_GT(particles.size(), 10u);
  float farthest = 0.0f;
  for (const platform::Particle& particle : particles) {
    // Particle positions are compared with the curve as they are, both being local to the stream.
    EXPECT_LT(DistanceToCurve(chain, particle.position), 0.05f);
    farthest = std::max(farthest, glm::distance(particle.position, chain.GetControlPoint(0)));
  }
  EXPECT_GT(farthest, 3.0f) << "the oldest particles are well along the stream";
}

TEST_F(VisualEffects, ATapMakesABurstUnderTheFingerThatGoesWhenDone) {
  Frame();
  const GameObject& hand = Object("HintHand");
  Input::QueueTouch(0, platform::TouchAction::Down, {540, 1200});
  Frame();
  Input::QueueTouch(0, platform::TouchAction::Up, {540, 1200});
  Frame();

  const GameObject& bursts = Object("TouchBursts");
  ASSERT_EQ(bursts.children().size(), 1u);
  const GameObject& follower = Object("TouchFollower");
  EXPECT_EQ(bursts.children()[0]->transform().position(), follower.transform().position());
  EXPECT_FALSE(hand.activeSelf()) << "the hint hand hides at the first touch";
  EXPECT_GT(bursts.children()[0]->GetComponent<platform::ParticleEffect>()->particleCount(), 0u);

  Frame(60);
  EXPECT_TRUE(bursts.children().empty());
  EXPECT_TRUE(follower.GetComponent<FollowCameraEffects>()->particleSystems.empty());
}

TEST_F(VisualEffects, DraggingMovesTheCameraFromWhereItStands) {
  Frame();
  GameObject& camera = Object(content::kWorldCameraName);
  const glm::vec3 start = camera.transform().position();
  // Puts the pointer in place before the button goes down, so the drag is measured from (500,
  // 900).
  Input::QueueMouseMove({500, 900});
  Frame();
  Input::QueueMouseButton(0, true);
  Input::QueueMouseMove({550, 880});
  Frame();
  const glm::vec3 at = camera.transform().position();
  // The drag adds 50 to x and takes 20 off y, and the camera follows at a tenth of that: its x
  // grows by 5 and its z falls by 2, while its height stays.
  EXPECT_FLOAT_EQ(at.x, start.x + 5.0f);
  EXPECT_FLOAT_EQ(at.y, start.y);
  EXPECT_FLOAT_EQ(at.z, start.z - 2.0f);
}

}  // namespace
