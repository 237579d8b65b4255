/*
 * Follows a message, addressed by object name and operation, to the handlers that take it.
 * platform::SendMessage delivers at once and returns whether somebody handled it, while the
 * simulated device holds its messages until a frame runs. Receivers register their handlers on
 * construction and keep what they hear for the tests to compare. A message that cannot be
 * delivered leaves a warning in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/outside/SceneMessages.h"
#include "platform/outside/SimulatedAndroid.h"
#include "support/Fresh.h"

namespace {

using platform::SceneMessage;

// Takes "OnAnswer" messages and keeps their texts.
class Answers : public platform::Behaviour, public platform::MessageReceiver {
 public:
  explicit Answers(std::string tag = "") : tag_(std::move(tag)) {
    // The tag shows which of several receivers on one object got the text: "first:" and "ok" are
    // kept as "first:ok".
    RegisterMessage("OnAnswer", [this](const std::string& text) { texts.push_back(tag_ + text); });
  }
  std::vector<std::string> texts;

 protected:
  std::string tag_;
};

// A receiver for other operations only.
class Other : public platform::Behaviour, public platform::MessageReceiver {
 public:
  Other() {
    RegisterMessage("OnOther", [this](const std::string&) { ++calls; });
  }
  int calls = 0;
};

using SceneMessages = testing_support::Fresh;

std::string LastWarning() {
  const auto& lines = platform::Log::Lines();
  // Looks at the newest line only, so a warning followed by any other line is not found. Testing
  // for emptiness first keeps back() off an empty list.
  return !lines.empty() && lines.back().level == platform::LogLevel::Warning ? lines.back().text
                                                                             : "";
}

TEST_F(SceneMessages, EveryReceiverOnTheNamedObjectThatHandlesTheOperationGetsTheText) {
  auto& bridge = scene->CreateObject("Bridge");
  auto& first = bridge.AddComponent<Answers>("first:");
  auto& other = bridge.AddComponent<Other>();
  auto& second = bridge.AddComponent<Answers>("second:");
  second.setEnabled(false);  // messages reach disabled behaviours, as the engine's do

  EXPECT_TRUE(platform::SendMessage(*scene, {"Bridge", "OnAnswer", "ok"}));
  EXPECT_EQ(first.texts, std::vector<std::string>{"first:ok"});
  EXPECT_EQ(second.texts, std::vector<std::string>{"second:ok"});
  EXPECT_EQ(other.calls, 0);
}

TEST_F(SceneMessages, TheFirstActiveObjectOfThatNameTakesIt) {
  // The inactive object is made first, so a search by name that did not skip it would pick it.
  auto& hidden = scene->CreateObject("Bridge");
  auto& asleep = hidden.AddComponent<Answers>();
  hidden.SetActive(false);
  auto& awake = scene->CreateObject("Bridge").AddComponent<Answers>();
  platform::SendMessage(*scene, {"Bridge", "OnAnswer", "hi"});
  EXPECT_TRUE(asleep.texts.empty());
  EXPECT_EQ(awake.texts, std::vector<std::string>{"hi"});
}

TEST_F(SceneMessages, UndeliverableMessagesAreWarnedAboutByName) {
  scene->CreateObject("Bridge").AddComponent<Other>();
  EXPECT_FALSE(platform::SendMessage(*scene, {"Nowhere", "OnAnswer", ""}));
  EXPECT_NE(LastWarning().find("\"Nowhere\""), std::string::npos);
  // Here the object exists but has no handler for the operation, so the warning has to name both.
  EXPECT_FALSE(platform::SendMessage(*scene, {"Bridge", "OnAnswer", ""}));
  EXPECT_NE(LastWarning().find("OnAnswer"), std::string::npos);
  EXPECT_NE(LastWarning().find("\"Bridge\""), std::string::npos);
}

// Answers each message by sending one more through the simulated device.
class Echo : public Answers {
 public:
  Echo() {
    // Answers has already registered "OnAnswer" in its own constructor. This handler takes its
    // place; if both ran, each text would be kept twice.
    RegisterMessage("OnAnswer", [this](const std::string& text) {
      texts.push_back(text);
      // Goes into the device's queue while that queue is being delivered. Since each answer causes
      // another, delivery within the same frame would never end.
      platform::SimulatedAndroid::Current().SendMessage({"Bridge", "OnAnswer", text + "!"});
    });
  }
};

TEST_F(SceneMessages, DeviceMessagesArriveInOrderInsideTheFrame) {
  auto& echo = scene->CreateObject("Bridge").AddComponent<Echo>();
  auto& device = platform::SimulatedAndroid::Current();
  device.SendMessage({"Bridge", "OnAnswer", "a"});
  device.SendMessage({"Bridge", "OnAnswer", "b"});
  EXPECT_TRUE(echo.texts.empty());
  Run(1);
  EXPECT_EQ(echo.texts, (std::vector<std::string>{"a", "b"}));
  Run(1);  // what the receiver sent goes out in the next frame
  EXPECT_EQ(echo.texts, (std::vector<std::string>{"a", "b", "a!", "b!"}));
}

}  // namespace
