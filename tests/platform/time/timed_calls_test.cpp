/*
 * Checks what a scene runs by game time: calls made by name, once or repeatedly, and coroutine
 * sequences. A typical test puts a Caller on an object, schedules something, advances whole frames
 * with Run and then reads what the Caller recorded. Further tests cover failures that must be
 * logged without stopping the frame, and the reset of class-wide state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ClassWide.h"
#include "platform/device/Log.h"
#include "platform/scene/Scene.h"
#include "platform/time/Invocations.h"
#include "platform/time/Time.h"
#include "support/Fresh.h"

namespace {

using platform::Behaviour;
using platform::Routine;
using platform::Time;
using platform::WaitForSeconds;

// Records the game time of each named call it receives.
class Caller : public Behaviour {
 public:
  // Invoke finds a call by the name registered here. Ping keeps times, while the other two share
  // one list that shows their order.
  Caller() {
    RegisterCall("Ping", [this] { pings.push_back(Time::time()); });
    RegisterCall("Pong", [this] { order.push_back("Pong"); });
    RegisterCall("Pang", [this] { order.push_back("Pang"); });
  }
  // The mark is taken by value because the coroutine goes on after this call has returned, when a
  // reference could dangle. The second wait gives a test the chance to stop the sequence halfway.
  Routine WaitThenMark(float seconds, std::string mark) {
    co_await WaitForSeconds{seconds};
    order.push_back(mark);
    co_await WaitForSeconds{seconds};
    order.push_back(mark + " again");
  }
  std::vector<double> pings;
  std::vector<std::string> order;
};

using TimedCalls = testing_support::Fresh;
constexpr float kStep = 0.25f;  // exact in binary, so due times compare exactly

TEST_F(TimedCalls, DelayedCallRunsInFirstFrameReachingItsTime) {
  Caller& c = scene->CreateObject("c").AddComponent<Caller>();
  // Frames end at 0.25, 0.5 and 0.75, so the call due at 0.6 runs in the third and sees 0.75 as
  // the time.
  c.Invoke("Ping", 0.6f);
  Run(2, kStep);
  EXPECT_TRUE(c.pings.empty());
  EXPECT_TRUE(c.IsInvoking("Ping"));
  Run(1, kStep);
  ASSERT_EQ(c.pings.size(), 1u);
  EXPECT_DOUBLE_EQ(c.pings[0], 0.75);
  EXPECT_FALSE(c.IsInvoking("Ping"));
}

TEST_F(TimedCalls, RepeatedCallCatchesUpAndStopsWhenCancelled) {
  Caller& c = scene->CreateObject("c").AddComponent<Caller>();
  c.InvokeRepeating("Ping", 0.0f, 0.1f);
  Run(1, kStep);  // due at 0, 0.1, 0.2: all reached by 0.25
  EXPECT_EQ(c.pings.size(), 3u);
  c.CancelInvoke("Ping");
  // Four more frames would bring about ten further calls if the cancel had failed.
  Run(4, kStep);
  EXPECT_EQ(c.pings.size(), 3u);
}

TEST_F(TimedCalls, ARepeatedCallFarBehindCatchesUpByAFewCallsAFrameAndDropsTheRest) {
  Caller& c = scene->CreateObject("c").AddComponent<Caller>();
  const int most = platform::Invocations::kMostCatchUpCalls;
  // With a step of a thousandth about 250 calls fall due in one frame, and with the tiny one
  // trillions, so running them all would hang the test. The larger step only proves the cap while
  // the cap is below that 250.
  for (float rate : {1e-3f, 1e-15f}) {
    SCOPED_TRACE(rate);
    c.pings.clear();
    c.InvokeRepeating("Ping", 0.0f, rate);
    Run(1, kStep);
    EXPECT_EQ(c.pings.size(), static_cast<std::size_t>(most));
    Run(1, kStep);
    EXPECT_EQ(c.pings.size(), static_cast<std::size_t>(2 * most));
    c.CancelInvoke("Ping");
  }
}

TEST_F(TimedCalls, CallsRunInDueOrderThenScheduleOrder) {
  Caller& c = scene->CreateObject("c").AddComponent<Caller>();
  c.Invoke("Pang", 0.5f);
  c.Invoke("Pong", 0.25f);
  c.Invoke("Ping", 0.5f);
  // At 0.5 the order is Pang, Ping, Pong, as scheduled. Ping records elsewhere, so the list shows
  // the early Pong, then Pang and Pong.
  c.Invoke("Pong", 0.5f);
  Run(2, kStep);
  EXPECT_EQ(c.order, (std::vector<std::string>{"Pong", "Pang", "Pong"}));
  EXPECT_EQ(c.pings.size(), 1u);
}

TEST_F(TimedCalls, DelayedCallsKeepRunningWhileInactiveAndEndWithDestruction) {
  auto& object = scene->CreateObject("c");
  Caller& c = object.AddComponent<Caller>();
  c.InvokeRepeating("Ping", 0.25f, 0.25f);
  object.SetActive(false);
  Run(2, kStep);
  EXPECT_EQ(c.pings.size(), 2u);
  scene->Destroy(object);
  Run(4, kStep);
  // The component goes with its object, so the scene's count is checked and not the Caller's list.
  EXPECT_EQ(scene->invocations().pending(), 0u);
}

TEST_F(TimedCalls, UnknownCallNameIsLoggedNotFatal) {
  Caller& c = scene->CreateObject("c").AddComponent<Caller>();
  c.Invoke("Missing", 0.0f);
  Run(1, kStep);
  ASSERT_FALSE(platform::Log::Lines().empty());
  EXPECT_EQ(platform::Log::Lines().back().text,
            "Trying to Invoke method: Missing couldn't be called.");
}

TEST_F(TimedCalls, SequenceWaitsInGameTimeAndStopsWithItsObject) {
  auto& object = scene->CreateObject("c");
  Caller& c = object.AddComponent<Caller>();
  c.StartCoroutine(c.WaitThenMark(0.5f, "one"));
  Run(1, kStep);
  EXPECT_TRUE(c.order.empty());
  Run(1, kStep);
  EXPECT_EQ(c.order, (std::vector<std::string>{"one"}));
  object.SetActive(false);
  object.SetActive(true);
  // The second mark was due at 1.0 and these frames run to 1.5, so a sequence resumed by the
  // reactivation would have shown itself.
  Run(4, kStep);
  EXPECT_EQ(c.order, (std::vector<std::string>{"one"})) << "deactivation ends the sequence";
  EXPECT_EQ(scene->routines().running(), 0u);
}

TEST_F(TimedCalls, SequenceStopsByNameAndNotOthers) {
  Caller& c = scene->CreateObject("c").AddComponent<Caller>();
  // Both run the same coroutine, so only the name given as second argument can tell them apart.
  c.StartCoroutine(c.WaitThenMark(0.25f, "a"), "a");
  c.StartCoroutine(c.WaitThenMark(0.25f, "b"), "b");
  c.StopCoroutine("a");
  Run(1, kStep);
  EXPECT_EQ(c.order, (std::vector<std::string>{"b"}));
}

TEST_F(TimedCalls, SequenceOnInactiveObjectDoesNotStart) {
  auto& object = scene->CreateObject("c");
  Caller& c = object.AddComponent<Caller>();
  object.SetActive(false);
  // An id of 0 means that nothing was started.
  EXPECT_EQ(c.StartCoroutine(c.WaitThenMark(0.0f, "x")), 0u);
  EXPECT_EQ(scene->routines().running(), 0u);
}

TEST(ClassWideState, ResetReturnsEveryValueToItsFreshState) {
  static platform::ClassWide<int> counter(5);
  static platform::ClassWideInstance<std::vector<int>> service;
  *counter = 9;
  service.get().push_back(1);
  // The clock is moved first, so the 0.0 below is the work of the reset.
  platform::Time::Advance(1.0f);
  platform::ResetClassWideState();
  EXPECT_EQ(*counter, 5);
  EXPECT_TRUE(service.get().empty());
  EXPECT_EQ(platform::Time::time(), 0.0);
  EXPECT_EQ(platform::Scene::Active(), nullptr);
}

}  // namespace

namespace {

TEST_F(TimedCalls, FailingCallIsLoggedAndTheFrameGoesOn) {
  struct Failing : Behaviour {
    Failing() {
      RegisterCall("Boom", [] { throw std::runtime_error("no row"); });
      RegisterCall("After", [this] { ran = true; });
    }
    bool ran = false;
  };
  Failing& f = scene->CreateObject("f").AddComponent<Failing>();
  f.Invoke("Boom", 0.0f);
  // Both are due in the same frame and Boom was scheduled first, so After runs only if the
  // exception was caught around the single call.
  f.Invoke("After", 0.0f);
  Run(1, kStep);
  EXPECT_TRUE(f.ran);
  EXPECT_EQ(platform::Log::Lines().front().text, "Delayed call Boom failed: no row");
}

}  // namespace
