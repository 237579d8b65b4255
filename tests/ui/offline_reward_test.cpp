/*
 * Checks the popup that pays coins for the time spent away from the game. Start() puts the offer
 * table and the time of leaving in place first and builds the scene afterwards, because the
 * start-up check reads both to decide whether to open the popup and with which amount. The tests
 * then either collect the plain amount or play a video, and compare the balance, the popup, the
 * panel's state and the burst of coins. Several cases end a video in ways that must leave the
 * popup open and the plain amount still collectable.
 */
#include "ui/OfflineRewardPopUp.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "core/StoreKeys.h"
#include "hub/Controller.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "support/CaseName.h"
#include "support/FacadeScene.h"
#include "support/TableFiles.h"
#include "ui/FlyAniController.h"
#include "ui/MainPanel.h"

namespace {

using platform::GameObject;
using platform::TimeSpan;
using testing_support::InstallTable;

// Away from the origin, so that a burst placed at a default position would not pass for one placed
// here.
constexpr glm::vec3 kCoinsAnimPoint{-2.0f, 5.0f, 0.0f};

struct Offer {
  float timer;
  float plain;
  float video;
};
// Sorted by rising time, which the search in StartUpCheck needs. The video pays three times the
// plain amount, as in 3 * 1500 = 4500, so the balance tells which of the two was paid.
const Offer kOffers[] = {{60, 1500, 4500}, {600, 3000, 9000}, {3600, 7000, 21000}};

float Balance() {
  return CoinsController::Instance().Coins();
}

// The start of the game after `away` seconds: the hub and the main panel with
// its closed offline-reward popup, built in one go in the given order, over
// the real tables with the offers above.
class OfflineStart : public testing_support::FacadeScene {
 protected:
  void Start(double away, bool panelFirst = true) {
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    std::vector<testing_support::Row> rows;
    for (std::size_t i = 0; i < std::size(kOffers); ++i) {
      // Row ids count from 1 while the array counts from 0.
      rows.push_back(
          {static_cast<int>(i + 1), kOffers[i].timer, kOffers[i].plain, kOffers[i].video});
    }
    InstallTable("LevelOfflineRewardModel_OfflineReward", rows);
    // With 61 seconds away, the stored time lies 61 seconds before the scene's start time.
    const platform::DateTime left = StartTime() + TimeSpan::FromSeconds(-away);
    platform::PlayerPrefs::SetString(StoreKeys::OfflineRewardDataTime, left.Format());

    // Covers the rest of Start(), so the hub and the panel belong to one construction whichever of
    // them is made first.
    platform::Scene::Construction building(*scene);
    if (!panelFirst) MakeHub();
    GameObject& ui = scene->CreateObject("MainPanel");
    panel = &ui.AddComponent<MainPanel>();
    GameObject& point = scene->CreateObject("CoinsAnimPoint", &ui);
    point.transform().localPosition = kCoinsAnimPoint;
    panel->CoinsAnimPoint = point;
    GameObject& popupObject = scene->CreateObject("OfflineRewaedPopup", &ui);
    popup = &popupObject.AddComponent<OfflineRewardPopUp>();
    popup->PlainAmountText =
        scene->CreateObject("BasePirce", &popupObject).AddComponent<platform::Text>();
    // The popup is closed while the scene is still being built, so finding it open later means the
    // start-up check opened it.
    popupObject.SetActive(false);
    panel->OfflineRewardWindow = popupObject;
    if (panelFirst) MakeHub();
  }

  void MakeHub() {
    scene->CreateObject("Controller").AddComponent<Controller>().IsOpenTestLog = false;
  }

  void LoadAds() { Seconds(network.settings().loadSeconds); }
  bool Open() const { return popup->gameObject().activeSelf(); }
  // One frame more than the video's length, so that its result has been delivered.
  void WatchToTheEnd() { Seconds(network.settings().videoSeconds + kStep); }

  MainPanel* panel = nullptr;
  OfflineRewardPopUp* popup = nullptr;
};

// Seconds away, and whether the panel is built before the hub.
class StartUpCheck : public OfflineStart,
                     public ::testing::WithParamInterface<std::tuple<double, bool>> {};

TEST_P(StartUpCheck, OpensThePopupWithThePlainAmountOfTheLongestTimeExceeded) {
  const auto [away, panelFirst] = GetParam();
  Start(away, panelFirst);
  const Offer* chosen = nullptr;
  for (const Offer& offer : kOffers) {
    // The comparison is strict and the last match wins. 600 seconds away do not exceed the 600
    // row, so the 60 row is chosen and pays 1500; 3601 picks the last row and 30 picks none.
    if (away > offer.timer) chosen = &offer;
  }
  EXPECT_EQ(Open(), chosen != nullptr);
  // IsCurrentPanel() is true while the popup is open and false without it.
  EXPECT_EQ(MainPanel::IsCurrentPanel(), chosen != nullptr);
  if (chosen) {
    EXPECT_EQ(popup->PlainAmountText->text,
              "+" + CoinsController::GetCoinUnitNumber(chosen->plain));
  }
}

// Four times away in both build orders make eight cases. 600.0 sits exactly on a threshold.
INSTANTIATE_TEST_SUITE_P(AwayAndBuildOrder, StartUpCheck,
                         ::testing::Combine(::testing::Values(30.0, 61.0, 600.0, 3601.0),
                                            ::testing::Bool()),
                         testing_support::PrintedName());

// Opened after an hour and a second away: the third offer.
class OfflinePopup : public OfflineStart {
 protected:
  OfflinePopup() {
    // One second over the 3600 of the third row, since an equal time would fall back to the
    // second.
    Start(3601);
    Run(1, kStep);
  }
  const Offer& offer = kOffers[2];
};

TEST_F(OfflinePopup, CollectPaysThePlainAmountWithABurstAndCloses) {
  ASSERT_TRUE(Open());
  popup->ClosePopUp();
  EXPECT_FLOAT_EQ(Balance(), offer.plain);
  EXPECT_FALSE(Open());
  EXPECT_FALSE(MainPanel::IsCurrentPanel());
  // The plain collect sends 100 coins flying, against 500 for the video, so the count shows which
  // payment set off the burst.
  EXPECT_EQ(FlyAniController::Instance().flyCount, 100);
  EXPECT_EQ(FlyAniController::Instance().canvasPos, kCoinsAnimPoint);
}

TEST_F(OfflinePopup, TheVideoPaysTheVideoAmountInsteadOnceItHasEarnedIt) {
  LoadAds();
  popup->OnPlayAd();
  ASSERT_TRUE(network.showing().has_value());
  EXPECT_EQ(VessaHelper::watchVideoType(), WatchVideoType::OfflineReward);
  // One second short of the end, the video has earned nothing and the popup must still be waiting.
  Seconds(network.settings().videoSeconds - 1);
  EXPECT_FLOAT_EQ(Balance(), 0.0f);
  EXPECT_TRUE(Open());

  Seconds(1 + kStep);
  // The video amount replaces the plain one: 21000 in all, not 28000.
  EXPECT_FLOAT_EQ(Balance(), offer.video);
  EXPECT_FALSE(Open());
  EXPECT_FALSE(MainPanel::IsCurrentPanel());
  EXPECT_EQ(FlyAniController::Instance().flyCount, 500);
}

// How a video can end without paying this popup.
enum class NoReward { NoVideoReady, ClosedEarly, SpeedReward, FlyingBonus };

void PrintTo(NoReward how, std::ostream* os) {
  // Indexed by the enumerator's value, so the names must keep the order of NoReward, and a new
  // enumerator needs its name here too.
  const char* names[] = {"NoVideoReady", "ClosedEarly", "SpeedReward", "FlyingBonus"};
  *os << names[static_cast<int>(how)];
}

class OfflineVideoWithoutReward : public OfflinePopup,
                                  public ::testing::WithParamInterface<NoReward> {};

TEST_P(OfflineVideoWithoutReward, PaysNothingAndLeavesThePlainCollect) {
  const NoReward how = GetParam();
  if (how == NoReward::ClosedEarly)
    network.settings().outcome = platform::VideoOutcome::ClosedEarly;
  // The hub started the ad service; its first video is still loading.
  if (how != NoReward::NoVideoReady) LoadAds();
  // Two of the cases play a full video for another purpose, which earns a reward that is not this
  // popup's. The others go through the popup's own button, with no video ready or with one that is
  // closed early.
  switch (how) {
    case NoReward::SpeedReward:
      ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::SpeedReward));
      break;
    case NoReward::FlyingBonus:
      ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::UFOReward));
      break;
    default:
      popup->OnPlayAd();
  }
  WatchToTheEnd();
  EXPECT_FLOAT_EQ(Balance(), 0.0f);
  EXPECT_TRUE(Open());
  EXPECT_TRUE(MainPanel::IsCurrentPanel());

  // The failed attempt must not have used up the offer, so collecting still pays 7000.
  popup->ClosePopUp();
  EXPECT_FLOAT_EQ(Balance(), offer.plain);
}

INSTANTIATE_TEST_SUITE_P(Failures, OfflineVideoWithoutReward,
                         ::testing::Values(NoReward::NoVideoReady, NoReward::ClosedEarly,
                                           NoReward::SpeedReward, NoReward::FlyingBonus),
                         testing_support::PrintedName());

TEST_F(OfflinePopup, OnceClosedItNoLongerHearsVideoResults) {
  LoadAds();
  popup->ClosePopUp();
  // This video has the popup's own purpose and runs to its reward. If the closed popup were still
  // listening, the balance would rise above the 7000 already paid.
  ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::OfflineReward));
  WatchToTheEnd();
  EXPECT_FLOAT_EQ(Balance(), offer.plain);
}

}  // namespace
