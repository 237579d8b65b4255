/*
 * Checks the traffic between the game and its Java plugin in both directions. Outgoing requests
 * pass from the VessaHelper facade, or directly from SDKFactory, to static methods of
 * SDK_JAVA_CLASS, which the simulated device records. Answers come back as scene messages
 * addressed by object and method name and take effect when a frame runs, so those tests call Run
 * before checking. The remaining tests cover a throwing plugin, the network check and the waiting
 * coroutine.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "platform/device/Log.h"
#include "platform/outside/SimulatedAndroid.h"
#include "services/SDKFactory.h"
#include "support/FacadeScene.h"

namespace {

using platform::JavaCall;
using platform::JavaValue;
using platform::SceneMessage;
using platform::SimulatedAndroid;
using testing_support::FacadeScene;

class PluginBridge : public FacadeScene {
 protected:
  SimulatedAndroid& device = SimulatedAndroid::Current();

  // The plugin's static methods called so far, with their arguments.
  std::vector<JavaCall> PluginCalls() const {
    std::vector<JavaCall> calls;
    for (const JavaCall& call : device.calls()) {
      // The device records every kind of Java call, so both the kind and the class are needed to
      // pick out the plugin's static methods.
      if (call.kind == JavaCall::Kind::Static && call.className == SDK_JAVA_CLASS) {
        calls.push_back(call);
      }
    }
    return calls;
  }

  // Builds an expected call in the shape the device records, so that whole calls can be compared,
  // arguments included.
  static JavaCall Plugin(std::string method, std::vector<JavaValue> args = {}) {
    return {JavaCall::Kind::Static, SDK_JAVA_CLASS, std::move(method), std::move(args)};
  }
};

TEST_F(PluginBridge, EachCallKindReachesItsStaticMethodOrNothing) {
  struct Case {
    SDKTYPE kind;
    std::optional<std::string> text;
    std::vector<JavaCall> expected;
  };
  const std::string path = "/sdcard/DCIM/citysweep.png";
  // INITSDK, RESTORE and EVENT reach no plugin method even with a text, and BILLING is dropped
  // when it has none. Text arguments are spelled out as std::string because under older variant
  // rules a bare literal could turn into the bool alternative.
  const std::vector<Case> cases{
      {SDKTYPE::INITSDK, "x", {}},
      {SDKTYPE::GAMETYPE, std::nullopt, {Plugin("Android_GetGameType")}},
      {SDKTYPE::BILLING, "gold_pack", {Plugin("Android_Billing", {std::string("gold_pack")})}},
      {SDKTYPE::BILLING, std::nullopt, {}},
      {SDKTYPE::RESTORE, "x", {}},
      {SDKTYPE::POPAD, std::nullopt, {Plugin("Android_PopAD")}},
      {SDKTYPE::BANNERAD, std::nullopt, {Plugin("Android_BannerAD")}},
      {SDKTYPE::CLOSEBANNERAD, std::nullopt, {Plugin("Android_CloseBannerAD")}},
      {SDKTYPE::GETVIDEOAD, std::nullopt, {Plugin("Android_GetVideoAD")}},
      {SDKTYPE::PLAYVIDEOAD, std::nullopt, {Plugin("Android_PlayVideoAD")}},
      {SDKTYPE::EVENT, "level2", {}},
      {SDKTYPE::EXITAPP, std::nullopt, {Plugin("Android_ExitApp")}},
      {SDKTYPE::SHARECIRCLE, path, {Plugin("Android_ShareCircle", {path})}},
  };
  std::size_t seen = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    SDKFactory::Instance()->GetFunction(c.kind, c.text);
    const std::vector<JavaCall> calls = PluginCalls();
    // Compares only the calls added by this case, so an unexpected second call fails here as well
    // as a missing one.
    EXPECT_EQ(std::vector<JavaCall>(calls.begin() + static_cast<std::ptrdiff_t>(seen), calls.end()),
              c.expected);
    seen = calls.size();
  }
}

TEST_F(PluginBridge, EveryInstanceIsNewAndRecordedAsTheSingleton) {
  EXPECT_EQ(SDKFactory::Singleton(), nullptr);
  const auto first = SDKFactory::Instance();
  EXPECT_EQ(SDKFactory::Singleton(), first);
  // Instance creates an object on every call and Singleton follows the latest, so a pointer kept
  // from an earlier call is no longer the one Singleton returns.
  const auto second = SDKFactory::Instance();
  EXPECT_NE(second, first);
  EXPECT_EQ(SDKFactory::Singleton(), second);
}

TEST_F(PluginBridge, NoticeCallsItsMethodWithNoArguments) {
  SDKFactory::Instance()->Notice();
  EXPECT_EQ(PluginCalls(), std::vector<JavaCall>{Plugin("Android_Notice")});
}

TEST_F(PluginBridge, AThrowingPluginLeavesTheGameRunningAndTheLogQuiet) {
  device.ThrowOn(SDK_JAVA_CLASS, "Android_BannerAD", "java.lang.IllegalStateException: no view");
  device.ThrowOn(SDK_JAVA_CLASS, "Android_GetGameType",
                 "java.lang.NoSuchMethodError: Android_GetGameType()");
  // Emptied here so that the check at the end concerns only the calls below.
  platform::Log::Clear();
  EXPECT_NO_THROW(VessaHelper::Vessa_BannerAD());
  EXPECT_NO_THROW(VessaHelper::Vessa_GetGameType());
  // A third call that does not throw shows that the bridge still works after two failures. The
  // throwing calls are in the expected list too, since the device records a call even when it
  // fails.
  VessaHelper::Vessa_CloseBannerAD();
  EXPECT_EQ(PluginCalls(),
            (std::vector<JavaCall>{Plugin("Android_BannerAD"), Plugin("Android_GetGameType"),
                                   Plugin("Android_CloseBannerAD")}));
  // The failure goes to the game logger's error level, which writes nothing.
  EXPECT_TRUE(platform::Log::Lines().empty());
  Run(1, kStep);
  EXPECT_FALSE(platform::Application::quitRequested());
}

TEST_F(PluginBridge, TheFacadesDeviceOperationsGoThroughTheBridge) {
  VessaHelper::Vessa_GetGameType();
  VessaHelper::Vessa_BannerAD();
  VessaHelper::Vessa_CloseBannerAD();
  VessaHelper::Vessa_ShareCircle("/sdcard/shot.png");
  VessaHelper::Vessa_ExitApp();
  EXPECT_EQ(PluginCalls(),
            (std::vector<JavaCall>{Plugin("Android_GetGameType"), Plugin("Android_BannerAD"),
                                   Plugin("Android_CloseBannerAD"),
                                   Plugin("Android_ShareCircle", {std::string("/sdcard/shot.png")}),
                                   Plugin("Android_ExitApp")}));
}

TEST_F(PluginBridge, ThePluginsExitAnswerQuitsTheGame) {
  // The reply has to be arranged before the exit request that triggers it.
  device.ReplyWhenCalled(SDK_JAVA_CLASS, "Android_ExitApp",
                         {VessaHelper::ObjectName, "Vessa_ExitAppCallBack", "ok"});
  VessaHelper::Vessa_ExitApp();
  // The request alone does not quit. The answer waits for the next frame, and only
  // Vessa_ExitAppCallBack then asks the application to end.
  EXPECT_FALSE(platform::Application::quitRequested());
  Run(1, kStep);
  EXPECT_TRUE(platform::Application::quitRequested());
}

TEST_F(PluginBridge, TheOtherAnswersAreTakenAndDoNothing) {
  for (const char* callback : {"Vessa_InitGameInitSDKCallBack", "Vessa_GetGameTypeCallBack",
                               "Vessa_GetVideoADCallBack", "Vessa_ShareCircleCallBack"}) {
    SCOPED_TRACE(callback);
    // Cleared for each callback, so a warning is blamed on the message that caused it.
    platform::Log::Clear();
    device.SendMessage({VessaHelper::ObjectName, callback, "1"});
    // The message is handed over during a frame; without this run the log would be empty for the
    // wrong reason.
    Run(1, kStep);
    // A message nobody takes is logged as a warning.
    EXPECT_TRUE(platform::Log::Lines().empty());
    EXPECT_FALSE(platform::Application::quitRequested());
  }
}

TEST_F(PluginBridge, TheNetworkCheckTrustsOnlyALocalAreaConnection) {
  using platform::NetworkReachability;
  const std::pair<NetworkReachability, bool> cases[] = {
      {NetworkReachability::NotReachable, false},
      {NetworkReachability::ReachableViaCarrierDataNetwork, false},
      {NetworkReachability::ReachableViaLocalAreaNetwork, true},
  };
  // Mobile data counts as no network here, although the device is online.
  for (const auto& [reachability, expected] : cases) {
    platform::Application::SetInternetReachability(reachability);
    EXPECT_EQ(VessaHelper::Vessa_IsNetWork(), expected) << static_cast<int>(reachability);
  }
  // The answer comes from the platform's reachability value, without a Java call.
  EXPECT_EQ(device.calls().size(), 0u);
}

TEST_F(PluginBridge, WaitForTimeWaitsItsSecondsAndEnds) {
  helper->StartCoroutine(VessaHelper::WaitForTime(1.0f));
  // Three steps fall short of the one second, so the coroutine is still counted as running; the
  // fourth step ends it and the scheduler drops it.
  Run(3, kStep);
  EXPECT_EQ(scene->routines().running(), 1u);
  Run(1, kStep);
  EXPECT_EQ(scene->routines().running(), 0u);
}

}  // namespace
