/*
 * Starts the scene from a save with sixty seconds of double income left and checks what depends on
 * it. The constructor stores the time before Build, so the countdown is already running in the
 * first frame. The test then steps frame by frame, gathering "x2" texts in x2Texts until the first
 * car arrives, and follows the countdown to its end, when the income signs must go.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "InterfaceScene.h"
#include "city/CityObjTools.h"
#include "core/CountdownTimeController.h"
#include "core/StoreKeys.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/TextMesh.h"
#include "ui/MoveUI.h"

namespace {

using platform::GameObject;

constexpr float kCountdownSeconds = 60.0f;

// The player scene on a save whose double income still runs: what the city
// and the countdown tell the interface while it runs and when it ends.
class DoubleIncomeScene : public content_testing::InterfaceScene {
 protected:
  DoubleIncomeScene() {
    platform::PlayerPrefs::SetFloat(StoreKeys::WorldKey(StoreKeys::MinuteRewardPrefix, "World_1"),
                                    kCountdownSeconds);
    Build();
  }

  // Records every rising "x2" text on screen.
  void Observe() {
    // A text still up from an earlier frame keeps its serial, so the set counts it once however
    // often this runs.
    for (MoveUI* popup : scene->FindObjectsOfType<MoveUI>()) {
      auto* label = popup->gameObject().GetComponentInChildren<platform::TextMesh>(true);
      if (label && label->text == "x2") x2Texts.insert(popup->gameObject().serial());
    }
  }

  static int IncomeSignsShown() {
    int shown = 0;
    for (GameObject* child : CityObjTools::Instances()->CityTileList.back()->children()) {
      if (GameObject* sign = child->FindChild("Tip_Income"); sign && sign->activeSelf()) ++shown;
    }
    return shown;
  }

  std::set<std::uint64_t> x2Texts;
};

TEST_F(DoubleIncomeScene, CarsAtTheEndPointShowX2TextsAndTheCountdownsEndTakesTheSignDown) {
  ASSERT_TRUE(CountdownTimeController::Off());
  while (CountdownTimeController::Off() && x2Texts.empty()) {
    Run(1, kStep);
    Observe();
  }
  EXPECT_EQ(x2Texts.size(), 4u) << "four texts for the first car that arrives";

  // The wait for the car has already used part of the sixty seconds, so the second half surely
  // passes the end.
  Seconds(kCountdownSeconds / 2);
  ASSERT_TRUE(CountdownTimeController::Off());
  EXPECT_EQ(IncomeSignsShown(), 2) << "a tile made while it runs shows the sign";
  Seconds(kCountdownSeconds / 2);
  ASSERT_FALSE(CountdownTimeController::Off());
  EXPECT_EQ(IncomeSignsShown(), 0);
}

}  // namespace
