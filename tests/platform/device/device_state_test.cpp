/*
 * Sets device state through static calls and reads it back through static getters: the screen, the
 * system, reachability, quitting and input. That state is shared by the whole process, so the
 * tests count on the fixture to start them from the defaults, such as a 1080 x 1920 screen. Input
 * differs from the rest in that queued events take effect at the next BeginFrame.
 */
#include <gtest/gtest.h>

#include "platform/ClassWide.h"
#include "platform/device/Application.h"
#include "platform/device/AudioSource.h"
#include "platform/device/Input.h"
#include "platform/device/Log.h"
#include "platform/device/Screen.h"
#include "platform/device/SystemInfo.h"
#include "support/Fresh.h"

namespace {

using platform::Application;
using platform::NetworkReachability;
using platform::Screen;
using platform::ScreenRect;
using platform::SystemInfo;

using DeviceState = testing_support::Fresh;

TEST_F(DeviceState, ScreenIsAPortraitPhoneWhoseSafeAreaIsTheWholeScreen) {
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 1080, 1920}));
}

TEST_F(DeviceState, NewScreenSizeMakesTheWholeScreenSafeAgain) {
  Screen::SetSize(1080, 2340);
  Screen::SetSafeArea({0, 60, 1080, 2200});
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 60, 1080, 2200}));
  // The old safe area is 2200 high and could not fit a screen of 1280, so a new size has to
  // replace it.
  Screen::SetSize(720, 1280);
  EXPECT_EQ(Screen::width(), 720);
  EXPECT_EQ(Screen::height(), 1280);
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 720, 1280}));
}

TEST_F(DeviceState, ScreenSizeWithoutAreaIsRefusedWithAnError) {
  Screen::SetSize(0, 1920);
  EXPECT_EQ(Screen::width(), 1080);
  // The log must hold a line before back() is called, as back() on an empty container is
  // undefined.
  ASSERT_FALSE(platform::Log::Lines().empty());
  EXPECT_EQ(platform::Log::Lines().back().level, platform::LogLevel::Error);
  EXPECT_NE(platform::Log::Lines().back().text.find("0 x 1920"), std::string::npos);
}

TEST_F(DeviceState, ReachabilityStartsOnALocalNetworkAndFollowsTheDevice) {
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  // The starting state comes last, so setting it is a real change too.
  for (const auto state :
       {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
        NetworkReachability::ReachableViaLocalAreaNetwork}) {
    Application::SetInternetReachability(state);
    EXPECT_EQ(Application::internetReachability(), state);
  }
}

TEST_F(DeviceState, QuitIsARequestTheAppLoopReads) {
  EXPECT_FALSE(Application::quitRequested());
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_FALSE(scene->isQuitting());  // the scene's quit hooks are the loop's to run
}

TEST_F(DeviceState, EverythingGoesBackToAFreshDeviceOnReset) {
  Screen::SetSize(800, 600);
  Screen::SetSafeArea({10, 10, 780, 580});
  SystemInfo::SetDeviceModel("vivo X21A");
  SystemInfo::SetAndroidApiLevel(25);
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  Application::Quit();
  platform::Input::QueueKey(platform::KeyCode::Escape, true);
  // This frame takes in the key, while the touch queued after it is still waiting. The reset
  // therefore has to clear both input already in effect and input still in the queue.
  platform::Input::BeginFrame();
  platform::Input::QueueTouch(1, platform::TouchAction::Down, {5, 5});

  platform::ResetClassWideState();
  // Without this frame a touch that survived in the queue would go unnoticed, since touchCount()
  // would still be 0.
  platform::Input::BeginFrame();

  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 1080, 1920}));
  EXPECT_EQ(SystemInfo::deviceModel(), "citysweep desktop");
  EXPECT_EQ(SystemInfo::androidApiLevel(), 30);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_FALSE(Application::quitRequested());
  EXPECT_FALSE(platform::Input::GetKey(platform::KeyCode::Escape));
  EXPECT_EQ(platform::Input::touchCount(), 0);
}

// Either switch alone silences the source: its own enabled flag or the active state of its object.
// Each is turned off while the other is on, then back on.
TEST_F(DeviceState, AudioSourceIsHeardWhileEnabledOnAnActiveObject) {
  auto& object = scene->CreateObject("music");
  auto& source = object.AddComponent<platform::AudioSource>();
  EXPECT_TRUE(source.audible());
  source.setEnabled(false);
  EXPECT_FALSE(source.audible());
  source.setEnabled(true);
  object.SetActive(false);
  EXPECT_FALSE(source.audible());
  object.SetActive(true);
  EXPECT_TRUE(source.audible());
}

}  // namespace
