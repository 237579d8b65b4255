/*
 * Makes callbacks of several kinds throw and checks that the engine catches each failure, logs it
 * and keeps running frames. The table pairs a function that sets up a failing callback with the
 * error line it should leave. The test runs that function on a host object, lets frames pass, then
 * compares the frame count and the error log. A plain event behaves differently: its failure
 * reaches the code that raised it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/fx/Animator.h"
#include "platform/outside/SceneMessages.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "support/Fresh.h"
#include "support/LogLines.h"

namespace {

using platform::GameObject;
using testing_support::ErrorLines;

// One shared text lets the expected lines differ only in the part that names the callback.
[[noreturn]] void Fail() {
  throw std::runtime_error("boom");
}

// A behaviour with a delayed call and a message that both fail.
class Failing : public platform::Behaviour, public platform::MessageReceiver {
 public:
  Failing() {
    RegisterCall("Later", [] { Fail(); });
    RegisterMessage("OnAnswer", [](const std::string&) { Fail(); });
  }
};

// Counts the frames that ran.
class FrameCounter : public platform::Behaviour {
 public:
  void Update() override { ++frames; }
  int frames = 0;
};

struct GuardCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything and get the
  // scene and host as arguments.
  void (*start)(platform::Scene& scene, GameObject& host);
  const char* error;
};

const GuardCase kCases[] = {
    {"DelayedCall",
     [](platform::Scene&, GameObject& host) { host.AddComponent<Failing>().Invoke("Later", 0.1f); },
     "Delayed call Later failed: boom"},
    {"Message",
     [](platform::Scene& scene, GameObject& host) {
       host.AddComponent<Failing>();
       // The receiver is addressed by name, so this text has to match the name the fixture gives
       // its object.
       platform::SendMessage(scene, {"Host", "OnAnswer", "x"});
     },
     "Message OnAnswer failed: boom"},
    {"ButtonClick",
     [](platform::Scene&, GameObject& host) {
       auto& button = host.AddComponent<platform::Button>();
       button.onClick.AddListener([] { Fail(); });
       // The click happens inside the start function, not in a frame. An exception that got out of
       // Click would end the test body before its frames ran.
       button.Click();
     },
     "Click of Host failed: boom"},
    {"TweenCallback",
     [](platform::Scene& scene, GameObject& host) {
       // The callback throws whenever it is called, so the single error line expected also means
       // that the tween is not updated again after its first failure.
       scene.system<platform::Tweens>()
           .To<float>(
               host, [] { return 0.0f; }, [](float) {}, 1.0f, 1.0f)
           .OnUpdate([] { Fail(); });
     },
     "Tween failed: boom"},
    {"AnimationEvent",
     [](platform::Scene&, GameObject& host) {
       auto& animator = host.AddComponent<platform::Animator>();
       animator.AddState("In", 0.5f).OnEnd([] { Fail(); });
       animator.Play("In");
     },
     "Animation event of Host failed: boom"},
    {"AdNotification",
     [](platform::Scene&, GameObject&) {
       auto& ads = platform::SimulatedAdNetwork::Current();
       ads.notifications().interstitialFailedToLoad.Add([](const platform::AdError&) { Fail(); });
       ads.LoadInterstitial(false);  // not initialised: a failure notice follows
     },
     "Ad notification interstitial failed to load failed: boom"},
};

class EngineGuard : public testing_support::Fresh, public testing::WithParamInterface<GuardCase> {
 protected:
  // Made while the fixture is being constructed. This works because base classes are built before
  // members, so the scene has to exist by the end of the Fresh constructor.
  GameObject& host = scene->CreateObject("Host");
};

// Every kind of callback the engine delivers fails alone: one error line
// names it, and the frames go on.
TEST_P(EngineGuard, AFailingCallbackEndsItselfWithOneErrorLineAndTheFramesGoOn) {
  auto& counter = host.AddComponent<FrameCounter>();
  GetParam().start(*scene, host);
  // Thirty frames of 0.1 leave ample time for the call delayed by 0.1 to come due.
  Run(30, 0.1f);
  EXPECT_EQ(counter.frames, 30);
  // The whole list is compared, so a repeated or unrelated error line fails the test as well.
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{GetParam().error});
}

INSTANTIATE_TEST_SUITE_P(Callbacks, EngineGuard, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An event whose handler throws passes the failure to its raiser and stays usable.
TEST(EventRaise, AHandlerThatThrowsLeavesTheEventUsable) {
  platform::Event<> event;
  int calls = 0;
  // Added first, so its exception ends the raise before the counter is reached. The final count of
  // 1 therefore comes from the second raise alone.
  const auto failing = event.Add([] { Fail(); });
  event.Add([&] { ++calls; });
  EXPECT_THROW(event.Raise(), std::runtime_error);
  event.Remove(failing);
  EXPECT_EQ(event.size(), 1u) << "removed at once: no raise is under way";
  event.Raise();
  EXPECT_EQ(calls, 1);
}

}  // namespace
