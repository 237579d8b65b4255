/*
 * Tests three small components: one turns the back key into a click on its button, one keeps a
 * button interactable while a video is ready, and one grows a window each time it is shown. Key
 * events are queued first and take effect in the next Frame(), which opens the input frame and
 * then steps the scene. The back-key tests share a click counter, so they can tell a missing press
 * from a repeated one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/device/Input.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "platform/ui/Button.h"
#include "services/VessaHelper.h"
#include "support/Fresh.h"
#include "ui/BackButton.h"
#include "ui/ScaleIn.h"
#include "ui/VideoReadyButton.h"

namespace {

using platform::Button;
using platform::GameObject;
using platform::Input;
using platform::KeyCode;

class SmallWidgets : public testing_support::Fresh {
 protected:
  // One frame of the loop.
  void Frame(float dt = 0.25f) {
    // Must come before the step, so that a key queued since the last frame counts as pressed while
    // the components update.
    Input::BeginFrame();
    scene->Step(dt);
  }
  void PressBack() { Input::QueueKey(KeyCode::Escape, true); }
  void ReleaseBack() { Input::QueueKey(KeyCode::Escape, false); }

  // A popup whose close button carries a BackButton; a click hides it.
  GameObject& PopupWithBackButton() {
    GameObject& popup = scene->CreateObject("ExitPopup");
    GameObject& close = scene->CreateObject("Close", &popup);
    // Hiding the popup also hides its close button, so a further back key finds no active button
    // until the popup is shown again.
    close.AddComponent<Button>().onClick.AddListener([this, &popup] {
      ++clicks;
      popup.SetActive(false);
    });
    close.AddComponent<BackButton>();
    return popup;
  }

  int clicks = 0;
};

TEST_F(SmallWidgets, TheBackKeyPressesTheCloseButtonOfAnOpenPopupAsATapWould) {
  GameObject& popup = PopupWithBackButton();
  Frame();
  EXPECT_EQ(clicks, 0);

  PressBack();
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(popup.activeSelf());

  // A key held down presses once.
  popup.SetActive(true);
  // The key was not released, so reopening the popup under a held key must not close it again.
  Frame();
  Frame();
  ReleaseBack();
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(popup.activeSelf());
}

TEST_F(SmallWidgets, TheBackKeyPressThatShowsAButtonDoesNotAlsoPressIt) {
  // Shows the popup on the back key, before the popup's own turn in the frame.
  struct Opener : platform::Behaviour {
    GameObject* popup = nullptr;
    void Update() override {
      if (Input::GetKeyDown(KeyCode::Escape)) popup->SetActive(true);
    }
  };
  // Created before the popup, so that its Update comes first and the popup becomes active within
  // the very frame of the key press.
  auto& opener = scene->CreateObject("Opener").AddComponent<Opener>();
  GameObject& popup = PopupWithBackButton();
  opener.popup = &popup;
  Frame();  // the button has started
  // The button has started by now. The test therefore covers a button shown again during the
  // press, not one that is merely waiting for its first start.
  popup.SetActive(false);
  Frame();

  PressBack();
  Frame();
  EXPECT_TRUE(popup.activeSelf());
  EXPECT_EQ(clicks, 0);
  ReleaseBack();
  Frame();
  // After the release this is a new press, and the button was already showing before it, so now it
  // counts.
  PressBack();
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(popup.activeSelf());
}

TEST_F(SmallWidgets, TheBackKeyDoesNothingToAButtonThatIsNotInteractable) {
  GameObject& close = scene->CreateObject("Close");
  Button& button = close.AddComponent<Button>();
  button.onClick.AddListener([&] { ++clicks; });
  BackButton& back = close.AddComponent<BackButton>();
  button.interactable = false;
  PressBack();
  Frame();
  // Calling OnBack() directly shows that the check for an interactable button also holds without
  // the key.
  back.OnBack();
  EXPECT_EQ(clicks, 0);
  button.interactable = true;
  back.OnBack();
  EXPECT_EQ(clicks, 1);
}

TEST_F(SmallWidgets, VideoButtonsAreInteractableExactlyWhileAVideoIsReady) {
  std::vector<Button*> buttons;
  for (const char* name : {"MinuteReward", "SpeedReward"}) {
    GameObject& object = scene->CreateObject(name);
    buttons.push_back(&object.AddComponent<Button>());
    object.AddComponent<VideoReadyButton>();
  }
  auto interactable = [&] {
    std::vector<bool> states;
    for (Button* button : buttons) states.push_back(button->interactable);
    return states;
  };
  platform::SimulatedAdNetwork& network = platform::SimulatedAdNetwork::Current();
  VessaHelper::RegisterAdEvents();
  VessaHelper::Vessa_InitGameInitSDK();
  Frame();
  EXPECT_EQ(interactable(), (std::vector<bool>{false, false}));

  // Eight frames of 0.25 seconds make the two seconds of loading.
  for (int frame = 0; frame < 8; ++frame) Frame();  // the first video loads in two seconds
  EXPECT_EQ(interactable(), (std::vector<bool>{true, true}));

  ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::MinuteReward));
  Frame();
  // Starting a video uses up the ready one, so both buttons go off on the next frame, whichever
  // purpose it was played for.
  EXPECT_EQ(interactable(), (std::vector<bool>{false, false}));
  network.CloseShowing();
  Frame();
  EXPECT_EQ(interactable(), (std::vector<bool>{false, false}));  // the next one is loading
}

}  // namespace

namespace {

TEST_F(SmallWidgets, ScaleInGrowsItsObjectInEachTimeItIsShownAndEndsAtFullSize) {
  platform::GameObject& window = scene->CreateObject("Window");
  auto& grow = window.AddComponent<ScaleIn>();
  for (int shown = 0; shown < 2; ++shown) {
    // Hiding and showing again restarts the growth. The second round proves that it does not run
    // just once, and the small scale is in place before a frame has passed.
    window.SetActive(false);
    window.SetActive(true);
    EXPECT_FLOAT_EQ(window.transform().localScale.x, grow.from);
    float largest = 0.0f;
    // Thirty frames at 60 per second give the growth half a second to finish.
    for (int frame = 0; frame < 30; ++frame) {
      scene->Step(1.0f / 60.0f);
      // Keeps the peak, because the scale passes 1 on the way and has settled back to exactly 1 by
      // the last frame.
      largest = std::max(largest, window.transform().localScale.x);
    }
    EXPECT_GT(largest, 1.0f) << "a little past full size on the way";
    EXPECT_FLOAT_EQ(window.transform().localScale.x, 1.0f);
  }
}

}  // namespace
