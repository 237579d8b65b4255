/*
 * Checks that the active scene drives whichever services are installed, and that a reset brings
 * the simulated ones back. The counting classes add to a total and then pass the call on to the
 * simulation they extend. Use() takes ownership of a service, and Current() then returns that same
 * object.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/ClassWide.h"
#include "platform/outside/EventLogAnalytics.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "platform/outside/SimulatedAndroid.h"
#include "support/Fresh.h"

namespace {

using platform::AdMediation;
using platform::Analytics;
using platform::AndroidJava;

// Stand-ins that count what the scene hands them.
class CountingNetwork : public platform::SimulatedAdNetwork {
 public:
  float seconds = 0.0f;

 protected:
  void Advance(float dt) override {
    seconds += dt;
    SimulatedAdNetwork::Advance(dt);
  }
};

class CountingAndroid : public platform::SimulatedAndroid {
 public:
  int deliveries = 0;
  void DeliverMessages(platform::Scene& scene) override {
    ++deliveries;
    SimulatedAndroid::DeliverMessages(scene);
  }
};

// Implements Analytics directly and is no EventLogAnalytics, which is what makes
// EventLogAnalytics::Current() throw below.
class SilentAnalytics : public Analytics {
 public:
  void SetDebug(bool) override {}
  void Init() override {}
  void ReportLaunch() override {}
  void SendEvent(const std::string&) override {}
  void SendRichEvent(const std::string&, const std::map<std::string, std::string>&) override {}
};

using ServicesInUse = testing_support::Fresh;

TEST_F(ServicesInUse, TheActiveSceneDeliversTheInstalledServicesWithoutBeingAsked) {
  auto network = std::make_unique<CountingNetwork>();
  auto android = std::make_unique<CountingAndroid>();
  // Taken before the pointers are moved away, because both are null afterwards.
  CountingNetwork& ads = *network;
  CountingAndroid& java = *android;
  AdMediation::Use(std::move(network));
  AndroidJava::Use(std::move(android));
  EXPECT_EQ(&AdMediation::Current(), &ads);
  EXPECT_EQ(&platform::SimulatedAdNetwork::Current(), &ads);
  EXPECT_EQ(&AndroidJava::Current(), &java);

  Run(4, 0.25f);
  // Four frames of 0.25 s add up to exactly 1.0, with one delivery in each frame.
  EXPECT_FLOAT_EQ(ads.seconds, 1.0f);
  EXPECT_EQ(java.deliveries, 4);

  // A scene that is not the active one delivers nothing.
  platform::Scene newer;
  // Creating `newer` is enough to make it the active scene, so these two frames leave the totals
  // at 1.0 and 4.
  Run(2, 0.25f);
  EXPECT_FLOAT_EQ(ads.seconds, 1.0f);
  EXPECT_EQ(java.deliveries, 4);
}

TEST_F(ServicesInUse, AResetGoesBackToTheStandInsAndOnlyTheStandInsAnswerAsThemselves) {
  Analytics::Use(std::make_unique<SilentAnalytics>());
  EXPECT_NE(dynamic_cast<SilentAnalytics*>(&Analytics::Current()), nullptr);
  EXPECT_THROW(platform::EventLogAnalytics::Current(), std::logic_error);

  AdMediation::Use(std::make_unique<CountingNetwork>());
  // The scene goes first, so that none of its components is still alive while the services are
  // replaced.
  scene.reset();
  platform::ResetClassWideState();
  EXPECT_EQ(&Analytics::Current(), &platform::EventLogAnalytics::Current());
  // The simulated network is the base class of CountingNetwork, so the cast gives null once the
  // plain one is back.
  EXPECT_EQ(dynamic_cast<CountingNetwork*>(&AdMediation::Current()), nullptr);
  EXPECT_EQ(&AdMediation::Current(), &platform::SimulatedAdNetwork::Current());
  EXPECT_EQ(&AndroidJava::Current(), &platform::SimulatedAndroid::Current());
}

}  // namespace
