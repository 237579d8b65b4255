/*
 * Drives the built interface with taps, touches and time steps, and checks the texts and popups
 * shown, the balance and levels held and the events counted. Saves, screen size and ad network
 * settings are mostly arranged before Build; after it, tests alternate Tap with Seconds, because
 * much of the screen is refreshed by a frame and not by the tap. Parameterised fixtures derive
 * from Interface and run one test body over a table of cases. The camera tests queue touches frame
 * by frame through Drag instead of tapping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "InterfaceScene.h"
#include "city/CityOrnamentsIncome.h"
#include "content/LevelUpCelebration.h"
#include "content/VisualEffectsContent.h"
#include "core/CoinsController.h"
#include "core/IncomeTally.h"
#include "core/PlayerProgress.h"
#include "core/StoreKeys.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/fx/Look.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoints.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UiHitTest.h"
#include "services/ScenesController.h"
#include "tables/DataController.h"
#include "ui/BackButton.h"
#include "ui/CoinsAnim.h"
#include "ui/FlyAniController.h"
#include "ui/MainPanel.h"

namespace {

using content_testing::InterfaceScene;

// These are lookup paths, so each must match its object's name letter for letter.
const char* const kPopups[] = {"UpgradePopup",      "VenueStandsPopUp", "ChangeScenariosPopup",
                               "SettingPopup",      "ExitPopup",        "NewGarbagePopup",
                               "OfflineRewaedPopup"};

class Interface : public InterfaceScene {
 protected:
  static PlayerProgress& Progress() { return PlayerProgress::Instance(); }
  static CoinsController& Wallet() { return CoinsController::Instance(); }

  // Fills the level-up bar and opens the level-up popup through its button.
  void OpenFullLevelUp() {
    // TempCoins fills the bar without changing Coins(): the claim tests read the balance before
    // this helper runs and still expect the reward alone as the difference.
    Wallet().TempCoins(1e12f);
    Seconds(kStep);
    // An ASSERT macro returns from the function it stands in, which is why this helper returns
    // void. The calling test carries on after a failure here.
    ASSERT_TRUE(ButtonAt("MainPanel/TopBar/LvUpButton").interactable);
    Tap("MainPanel/TopBar/LvUpButton");
    ASSERT_TRUE(Shown("UpgradePopup"));
  }

  // The column is a pointer to member, so one helper reads any 64-bit column of the table. The
  // level is the one being left: going from level 1 to 2 pays row 1. `at` throws for a level that
  // has no row.
  static std::int64_t Row(int level, std::int64_t LevelUpData::*column) {
    return DataController::Instance().LevelUpDataList.at(level).*column;
  }
};

TEST_F(Interface, StartsOnTheMainScreenWithEveryPopupAndHiddenOfferInactive) {
  Build();
  EXPECT_EQ(MainPanel::Instance(), ui->GetComponentInChildren<MainPanel>(true));
  EXPECT_EQ(TextAt("MainPanel/TopBar/Lv"), "LV.1");
  EXPECT_EQ(TextAt("MainPanel/TopBar/LvProgress/Percent"), "0 / 100");
  EXPECT_EQ(TextAt("MainPanel/UpgradeButtons/ToolsButton/Lv"), "Lv.1");
  EXPECT_EQ(TextAt("MainPanel/FiveMinutesOffer/Label"), "For 5 min");
  EXPECT_FALSE(ButtonAt("MainPanel/TopBar/LvUpButton").interactable);
  for (const char* popup : kPopups) EXPECT_FALSE(Shown(popup)) << popup;
  // Only the five-minute offer is up at the start; the fifteen-minute one and the timer appear
  // once its video has paid, as a later test shows.
  EXPECT_TRUE(Shown("MainPanel/FiveMinutesOffer"));
  EXPECT_FALSE(Shown("MainPanel/FifteenMinutesOffer"));
  EXPECT_FALSE(Shown("MainPanel/Timer"));
  EXPECT_FALSE(Shown("MainPanel/SpeedReward/SpeedObject"));
  EXPECT_FALSE(Shown("MainPanel/FlyingBonus/UFO"));
  EXPECT_NE(scene->Find("CoinsEndPoint"), nullptr);
}

TEST_F(Interface, EveryElementIsLaidOutOnTheReferenceCanvasAndDrawable) {
  Build();
  int drawn = 0;
  // Passing true takes in inactive objects, so the closed popups are measured as well as the main
  // screen.
  for (auto* rect : scene->FindObjectsOfType<platform::RectTransform>(true)) {
    const platform::GameObject& object = rect->gameObject();
    const glm::vec2 size = rect->rect().size;
    EXPECT_GT(size.x * size.y, 0.0f) << object.name();
    // The three lookups are joined with ||, so an object adds one at most, even if it carries both
    // a text and an image.
    drawn += object.GetComponent<platform::Text>() || object.GetComponent<platform::Image>() ||
             object.GetComponent<platform::Look>();
  }
  EXPECT_GT(drawn, 60);
}

TEST_F(Interface, PlainLevelUpClaimPaysRowOneAndClosesThePopup) {
  Build();
  const float before = Wallet().Coins();
  OpenFullLevelUp();
  EXPECT_EQ(TextAt("UpgradePopup/Window/LvBaseCoins"),
            "+" + CoinsController::GetCoinUnitNumber(
                      static_cast<float>(Row(1, &LevelUpData::LvExpectedReward))));
  Tap("UpgradePopup/Window/ClaimButton");
  EXPECT_FLOAT_EQ(Wallet().Coins() - before,
                  static_cast<float>(Row(1, &LevelUpData::LvExpectedReward)));
  EXPECT_EQ(Progress().PlayerLevel(), 2);
  // The popup must be gone and the level raised by the tap itself; the frame that follows is only
  // for the level text, which the panel refreshes.
  EXPECT_FALSE(Shown("UpgradePopup"));
  Seconds(kStep);
  EXPECT_EQ(TextAt("MainPanel/TopBar/Lv"), "LV.2");
  EXPECT_EQ(Events("Interstitial_levelup"), 1);
  EXPECT_EQ(Events("level2"), 1);
}

TEST_F(Interface, VideoLevelUpClaimPaysTheVideoRewardOnlyWhenTheVideoEarnsIt) {
  Build();
  LoadAds();
  const float before = Wallet().Coins();
  OpenFullLevelUp();
  // The popup has just opened, so a frame passes before its video button is expected to be usable.
  Seconds(kStep);
  ASSERT_TRUE(ButtonAt("UpgradePopup/Window/VideoButton").interactable);
  Tap("UpgradePopup/Window/VideoButton");
  // Halfway through the video nothing may be paid yet. The second wait adds a full length, which
  // makes one and a half in all and so surely passes the end.
  Seconds(network.settings().videoSeconds / 2);
  EXPECT_EQ(Wallet().Coins(), before);
  EXPECT_TRUE(Shown("UpgradePopup"));
  Seconds(network.settings().videoSeconds);
  EXPECT_FLOAT_EQ(Wallet().Coins() - before,
                  static_cast<float>(Row(1, &LevelUpData::LvRewardTimes)));
  EXPECT_EQ(Progress().PlayerLevel(), 2);
  EXPECT_FALSE(Shown("UpgradePopup"));
  EXPECT_EQ(Events("rewardvideo_levelup"), 1);
}

TEST_F(Interface, AfterAVideoClaimTheBarAndButtonShowTheEmptyBarBeforeTheNextTap) {
  Build();
  LoadAds();
  OpenFullLevelUp();
  Seconds(kStep);
  Tap("UpgradePopup/Window/VideoButton");
  // The reward arrives with the ad service's notices, after the panel's own
  // refresh of the frame; a tap comes before the next frame's refresh.
  for (int frame = 0; frame < 1000 && Progress().PlayerLevel() == 1; ++frame) Seconds(kStep);
  ASSERT_EQ(Progress().PlayerLevel(), 2);
  EXPECT_FALSE(ButtonAt("MainPanel/TopBar/LvUpButton").interactable);
  EXPECT_EQ(At("MainPanel/TopBar/LvProgress/Fill").GetComponent<platform::Image>()->fillAmount(),
            0.0f);
  EXPECT_EQ(TextAt("MainPanel/TopBar/LvProgress/Percent"), "0 / 100");
  EXPECT_EQ(TextAt("MainPanel/TopBar/Lv"), "LV.2");
  // A claim through the video counts no interstitial event, whereas the plain claim counts one.
  EXPECT_EQ(Events("Interstitial_levelup"), 0);
}

// One way for a rewarded video to pay nothing. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct VideoFailure {
  const char* name;
  float fillRate;
  platform::VideoOutcome outcome;
};

class LevelUpVideoFailure : public Interface, public testing::WithParamInterface<VideoFailure> {};

TEST_P(LevelUpVideoFailure, PaysNothingAndLeavesThePopupOpen) {
  // Both settings are in place before Build and LoadAds, so the very first ad request already
  // meets them.
  network.settings().fillRate = GetParam().fillRate;
  network.settings().outcome = GetParam().outcome;
  Build();
  LoadAds();
  const float before = Wallet().Coins();
  OpenFullLevelUp();
  Seconds(kStep);
  Tap("UpgradePopup/Window/VideoButton");
  // Waits a second beyond the video's full length, so that a payment coming at its end would be
  // noticed.
  Seconds(network.settings().videoSeconds + 1.0f);
  EXPECT_EQ(Wallet().Coins(), before);
  EXPECT_EQ(Progress().PlayerLevel(), 1);
  EXPECT_TRUE(Shown("UpgradePopup"));
}

// Each case spoils one condition and keeps the other good: with no video ready the outcome would
// still be Rewarded, and the video closed early had a fill rate of 1. A failure therefore points
// to a single cause.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelUpVideoFailure,
    testing::Values(VideoFailure{"NoVideoReady", 0.0f, platform::VideoOutcome::Rewarded},
                    VideoFailure{"ClosedWithoutReward", 1.0f, platform::VideoOutcome::ClosedEarly}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Interface, AVideoRewardForAnotherPurposePaysNoLevelUp) {
  Build();
  LoadAds();
  OpenFullLevelUp();
  // The five-minute offer's video: its reward is no level-up.
  Seconds(kStep);
  // The level-up popup stays open during this tap, so the level-up is still waiting for a claim
  // when the other video's reward arrives.
  Tap("MainPanel/FiveMinutesOffer");
  Seconds(network.settings().videoSeconds + 1.0f);
  EXPECT_EQ(Progress().PlayerLevel(), 1);
  EXPECT_TRUE(Shown("UpgradePopup"));
  // The timer and the exchanged offers prove that the video did pay for its own purpose. Without
  // them, an unchanged level could simply mean that no reward came at all.
  EXPECT_TRUE(Shown("MainPanel/Timer"));
  EXPECT_TRUE(Shown("MainPanel/FifteenMinutesOffer"));
  EXPECT_FALSE(Shown("MainPanel/FiveMinutesOffer"));
}

TEST_F(Interface, TheFlyingBonusLeavesWhenItsVideoClosesWithoutRewardAndNoVideoIsReady) {
  network.settings().outcome = platform::VideoOutcome::ClosedEarly;
  Build();
  LoadAds();
  // The flying bonus appears after some time and not at a known moment, so the test steps until it
  // is up, for 1000 steps at most.
  for (int frame = 0; frame < 1000 && !Shown("MainPanel/FlyingBonus/UFO"); ++frame) Seconds(kStep);
  ASSERT_TRUE(Shown("MainPanel/FlyingBonus/UFO"));
  Tap("MainPanel/FlyingBonus/UFO");
  // Changed only after the tap, when a video has already been loaded and started. That one still
  // plays to its early close, but no new one can be filled behind it, which is the state this test
  // needs.
  network.settings().fillRate = 0.0f;
  for (int frame = 0; frame < 1000 && network.showing(); ++frame) Seconds(kStep);
  ASSERT_FALSE(network.showing());
  Seconds(kStep);
  EXPECT_FALSE(Shown("MainPanel/FlyingBonus/UFO"));
  EXPECT_EQ(Events("rewardvideo_ufo"), 0);
}

TEST_F(Interface, WorldsUnlockAtTheirLevelAndTheirButtonsSwitchWorld) {
  Build();
  Tap("MainPanel/ChangeScenarBtn");
  Seconds(kStep);
  ASSERT_TRUE(Shown("ChangeScenariosPopup"));
  EXPECT_TRUE(Shown("ChangeScenariosPopup/Window/Worlds/World_2/Lock"));
  EXPECT_EQ(TextAt("ChangeScenariosPopup/Window/Worlds/World_2/Lock/LockLv"), "Lv.15");
  // A tap on a locked world must change nothing: the stored world stays World_1.
  Tap("ChangeScenariosPopup/Window/Worlds/World_2");
  EXPECT_EQ(ScenesController::StoredWorld(), WorldId::World_1);

  // Exactly the level named on the lock, so this also checks that reaching it is enough and that
  // it need not be exceeded.
  Progress().PlayerLevel(15);
  Seconds(kStep);
  EXPECT_FALSE(Shown("ChangeScenariosPopup/Window/Worlds/World_2/Lock"));
  Tap("ChangeScenariosPopup/Window/Worlds/World_2");
  EXPECT_EQ(ScenesController::StoredWorld(), WorldId::World_2);
  EXPECT_FALSE(Shown("ChangeScenariosPopup"));
}

// The world being played stands out from the others in its own colour and
// says so; a locked world says the level that opens it.
TEST_F(Interface, TheWorldsPopupMarksTheWorldBeingPlayed) {
  Build();
  // Level 25 opens the first three worlds, which are compared below, and leaves World_4 locked,
  // since that one needs level 35.
  Progress().PlayerLevel(25);
  // Finds the colour a player sees on a world's button. The "Here" image counts when it is shown;
  // otherwise it is the button's own image multiplied by the tint of the button's current state.
  const auto face = [this](int world) {
    const std::string button = "ChangeScenariosPopup/Window/Worlds/World_" + std::to_string(world);
    if (Shown(button + "/Here")) return At(button + "/Here").GetComponent<platform::Image>()->color;
    return At(button).GetComponent<platform::Image>()->color * ButtonAt(button).shownColor();
  };
  // Two worlds take turns as the one being played, which shows that the mark moves along and is
  // not fixed to one button.
  for (const WorldId world : {WorldId::World_1, WorldId::World_3}) {
    ScenesController::Instance()->ChangeScenarios(world);
    Tap("MainPanel/ChangeScenarBtn");
    Seconds(kStep);
    const int here = static_cast<int>(world);
    for (int other = 1; other <= 3; ++other) {
      const std::string button =
          "ChangeScenariosPopup/Window/Worlds/World_" + std::to_string(other);
      EXPECT_EQ(Shown(button + "/Here"), other == here) << button;
      if (other == here) {
        EXPECT_EQ(TextAt(button + "/Here/YouAreHere"), "you are here");
        continue;
      }
      const platform::Color a = face(here);
      const platform::Color b = face(other);
      // The distance is the largest difference in any one channel. For example (0.9, 0.5, 0.2)
      // against (0.5, 0.5, 0.3) gives 0.4, enough for the 0.3 asked below, though green does not
      // differ at all.
      const float apart = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      EXPECT_GE(apart, 0.3f) << "World_" << here << " against " << button;
    }
    EXPECT_EQ(TextAt("ChangeScenariosPopup/Window/Worlds/World_4/Lock/Opens"), "opens at");
    EXPECT_EQ(TextAt("ChangeScenariosPopup/Window/Worlds/World_4/Lock/LockLv"), "Lv.35");
    Tap("ChangeScenariosPopup/Window/Close");
    Seconds(kStep);
  }
}

// The sound switch says its state in words and with a speaker, muted when off.
TEST_F(Interface, TheSoundSwitchShowsOnOrOffWithItsSpeaker) {
  Build();
  Tap("MainPanel/SettingBtn");
  Seconds(kStep);
  const std::string button = "SettingPopup/Window/Audio";
  const struct {
    const char* caption;
    const char* icon;
  } states[] = {{"Sound ON", "\uf028"}, {"Sound OFF", "\uf026"}, {"Sound ON", "\uf028"}};
  // The first entry is checked without a tap, as the state at the start. The third repeats it,
  // which proves that a second tap switches the sound back on.
  for (std::size_t i = 0; i < std::size(states); ++i) {
    if (i > 0) Tap(button);
    Seconds(kStep);
    EXPECT_EQ(TextAt(button + "/Label"), states[i].caption) << "after " << i << " taps";
    EXPECT_EQ(TextAt(button + "/Label/Icon"), states[i].icon) << "after " << i << " taps";
  }
}

// A switch of world names the world for a moment; starting the game does not.
TEST_F(Interface, SwitchingWorldShowsTheNewWorldsNameForAMoment) {
  Build();
  const std::string banner = "MainPanel/WorldBanner/Banner";
  EXPECT_FALSE(Shown(banner));
  Progress().PlayerLevel(15);
  Tap("MainPanel/ChangeScenarBtn");
  Seconds(kStep);
  Tap("ChangeScenariosPopup/Window/Worlds/World_2");
  Seconds(0.5f);
  EXPECT_TRUE(Shown(banner));
  EXPECT_EQ(TextAt(banner + "/Name"), "World 2");
  // Together with the half second before, the banner has to be gone 2.5 seconds after the switch.
  Seconds(2.0f);
  EXPECT_FALSE(Shown(banner));
}

// A claimed level-up showers coins into the counter and pops the level's
// number; a second claim during it starts the pop afresh, and once over no
// coin is left and the number is its own size again.
TEST_F(Interface, ALevelUpShowersCoinsAndPopsTheNumberThenLeavesNothingBehind) {
  Build();
  const platform::GameObject& shower = At("MainPanel/LevelUpShower");
  const platform::Transform& number = At("MainPanel/TopBar/Lv").transform();
  const glm::vec3 counter = At("MainPanel/TopBar/Coins/CoinsEndPoint").transform().position();
  // Measures the distance from the counter to the closest coin, in x and y only, since depth does
  // not show on the screen. With no coins it gives 1e9, so an empty shower cannot pass for coins
  // that have come near.
  const auto nearest = [&] {
    float closest = 1e9f;
    for (const platform::GameObject* coin : shower.children()) {
      closest = std::min(
          closest, glm::distance(glm::vec2(coin->transform().position()), glm::vec2(counter)));
    }
    return closest;
  };
  OpenFullLevelUp();
  Tap("UpgradePopup/Window/ClaimButton");
  Seconds(kStep);
  EXPECT_EQ(shower.children().size(),
            static_cast<std::size_t>(content::LevelUpCelebration::kCoins));
  const float start = nearest();
  Seconds(2 * kStep);
  EXPECT_GT(number.localScale.x, 1.3f);
  // Claims again four steps after the first claim, while its coins are still flying and the number
  // is still enlarged.
  OpenFullLevelUp();
  Tap("UpgradePopup/Window/ClaimButton");
  ASSERT_EQ(Progress().PlayerLevel(), 3);
  // Counted from the second claim, this stops four steps short of the celebration's length, when
  // the coins must be close to the counter. The five steps further down then end one step past it,
  // when everything must be cleaned up.
  Seconds(content::LevelUpCelebration::kSeconds - 4 * kStep);
  EXPECT_LT(nearest(), start * 0.5f) << "the coins fly to the counter";
  Seconds(5 * kStep);
  EXPECT_TRUE(shower.children().empty());
  EXPECT_EQ(number.localScale, glm::vec3(1.0f));
}

// Claiming a level-up shows the level it reaches, large.
TEST_F(Interface, TheLevelUpPopupNamesTheLevelItReaches) {
  Build();
  // The popup names the level after the claim, so level 12 has to read 13.
  Progress().PlayerLevel(12);
  OpenFullLevelUp();
  Seconds(kStep);
  EXPECT_EQ(TextAt("UpgradePopup/Window/NewLevel"), "LV.13!");
}

TEST_F(Interface, TheCoinCounterShowsTheNewWorldsBalanceAtOnceAndCountsWithinAWorld) {
  // Set before Build, so World_2 is already open when its popup is first shown.
  Progress().PlayerLevel(15);
  Build();
  Wallet().IncreaseCoins(5000.0f, true);
  // Gives the counter time to finish counting, so that the switch of world starts from a settled
  // text.
  Seconds(2.0f);
  const std::string counter = "MainPanel/TopBar/Coins/CoinsText";
  ASSERT_EQ(TextAt(counter), CoinsController::GetCoinUnitNumber(Wallet().Coins()));
  Tap("MainPanel/ChangeScenarBtn");
  Seconds(kStep);
  Tap("ChangeScenariosPopup/Window/Worlds/World_2");
  Seconds(kStep);
  ASSERT_EQ(ScenesController::StoredWorld(), WorldId::World_2);
  // One step after the switch the text must already be World_2's balance; a counter that ran from
  // the old balance to the new one would still be on its way.
  EXPECT_EQ(TextAt(counter), CoinsController::GetCoinUnitNumber(Wallet().Coins()));

  // Taken before the increase, so it is the end value the counter should still be short of one
  // step later.
  const float target = Wallet().Coins() + 800.0f;
  Wallet().IncreaseCoins(800.0f, true);
  Seconds(kStep);
  EXPECT_NE(TextAt(counter), CoinsController::GetCoinUnitNumber(target)) << "it counts up";
  Seconds(2.0f);
  EXPECT_EQ(TextAt(counter), CoinsController::GetCoinUnitNumber(Wallet().Coins()));
}

// A purchase that brings something new says what it brought, for a moment;
// a world switched to, with levels of its own, says nothing.
TEST_F(Interface, BuyingAGarbageLevelSaysWhichLevelIsNowSweptUp) {
  Build();
  const std::string notice = "MainPanel/UpgradeButtons/GarbageNotice";
  Wallet().IncreaseCoins(1e12f, true);
  Seconds(kStep);
  EXPECT_FALSE(Shown(notice));
  Tap("MainPanel/UpgradeButtons/GarbageButton");
  Seconds(kStep);
  ASSERT_EQ(Progress().GarbageLevel(), 2);
  EXPECT_TRUE(Shown(notice));
  EXPECT_EQ(TextAt(notice + "/Words"), "New garbage: Lv.2");
  Seconds(3.0f);
  EXPECT_FALSE(Shown(notice));

  Progress().PlayerLevel(15);
  ScenesController::Instance()->ChangeScenarios(WorldId::World_2);
  // Garbage levels are kept for each world: World_1 stays at 2 while World_2 gets 5. Coming back
  // therefore changes the level from 5 to 2 with nothing bought, and a notice that fired on any
  // change would show here.
  Progress().GarbageLevel(5);
  Seconds(kStep);
  ScenesController::Instance()->ChangeScenarios(WorldId::World_1);
  Seconds(kStep);
  EXPECT_FALSE(Shown(notice)) << "World_1's level 2 after World_2's 5 is no purchase";
}

TEST_F(Interface, UpgradeButtonBuysOneLevelOnlyWhenTheBalanceExceedsThePrice) {
  Build();
  // Row 1 holds the price of going from level 1 to level 2. The first tap comes with the starting
  // balance, which must not be enough.
  const float price = DataController::Instance().ToolsDataList.at(1).LvPice;
  Tap("MainPanel/UpgradeButtons/ToolsButton");
  EXPECT_EQ(Progress().ToolsLevel(), 1);
  // Adds just what is missing to stand one coin above the price: with a price of 100 and a balance
  // of 30 it adds 71, giving 101.
  Wallet().IncreaseCoins(price + 1.0f - Wallet().Coins(), true);
  Tap("MainPanel/UpgradeButtons/ToolsButton");
  EXPECT_EQ(Progress().ToolsLevel(), 2);
  EXPECT_EQ(TextAt("MainPanel/UpgradeButtons/ToolsButton/Lv"), "Lv.2");
}

// One purchase made during play. A streetlamp leaves the bus level at 1 and a bus raises it to 2,
// so the two cases read the income from different rows.
struct DecorationPurchase {
  const char* row;    // in the decoration popup
  int busLevelAfter;  // whose row gives the income's interval and amount
};

class DecorationBoughtMidSession : public Interface,
                                   public testing::WithParamInterface<DecorationPurchase> {};

TEST_P(DecorationBoughtMidSession, StartsItsBusIncomeWithinOnePeriod) {
  Build();
  // Lets the session run for a while first, so the income has to start from the purchase and not
  // from the start of the scene.
  Seconds(5.0f);
  std::vector<platform::GameObject*> labels;
  // Collects the income label of every ornament that has one. Which of them will show is not known
  // beforehand, so the wait below accepts any.
  for (platform::GameObject* child : scene->Find("Ornaments")->children()) {
    if (auto* income = child->GetComponent<CityOrnamentsIncome>()) {
      labels.push_back(income->IncomeText.get());
    }
  }
  ASSERT_FALSE(labels.empty());
  Wallet().IncreaseCoins(1e7f, true);
  Tap("MainPanel/OrnamentalBtn");
  Seconds(kStep);
  Tap(std::string("VenueStandsPopUp/Window/") + GetParam().row + "/Buy");
  // No time passes between the purchase and closing the popup, so the wait below is measured from
  // the purchase.
  Tap("VenueStandsPopUp/Window/Close");
  const BusData& bus = DataController::Instance().BusDataList.at(GetParam().busLevelAfter);
  const auto shown = [&] {
    return std::any_of(labels.begin(), labels.end(),
                       [](auto* label) { return label->activeSelf(); });
  };
  float waited = 0.0f;
  // The limit ends the wait soon after one period. With a period of 3 s and a step of 0.1 s,
  // income seen between about 2.8 s and 3.2 s passes; earlier fails the lower bound below, later
  // fails the assertion.
  while (!shown() && waited <= bus.LvPSIncome + kStep) {
    Seconds(kStep);
    waited += kStep;
  }
  ASSERT_TRUE(shown()) << "no income " << waited << " s after the purchase";
  EXPECT_GE(waited, bus.LvPSIncome - 2 * kStep);
  EXPECT_EQ(labels.front()->GetComponent<platform::TextMesh>()->text,
            "+" + CoinsController::GetCoinUnitNumber(bus.LvPSIncomePrice));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DecorationBoughtMidSession,
                         testing::Values(DecorationPurchase{"Streetlamp", 1},
                                         DecorationPurchase{"Bus", 2}),
                         [](const auto& info) { return std::string(info.param.row); });

// Levels written to the save before the start, and how many income schedules they should give. A
// kind at level 1 has none, so 2 and 5 give two schedules, while 1 and 3 give one.
struct StoredDecorationLevels {
  int lamp, bus;
  int schedules;  // one per kind at level 2 or more
};

class DecorationsRestored : public Interface,
                            public testing::WithParamInterface<StoredDecorationLevels> {};

// The interface shows the stored world as the game starts, before the
// decoration set's first frame: its schedules start once all the same.
TEST_P(DecorationsRestored, StartOneBusScheduleForEachKindShown) {
  platform::PlayerPrefs::SetInt("streetlamp_World_1", GetParam().lamp);
  platform::PlayerPrefs::SetInt("bus_World_1", GetParam().bus);
  Build();
  const BusData& bus = DataController::Instance().BusDataList.at(GetParam().bus);
  // Take empties the tally, so income recorded while the scene was built does not count towards
  // the timed stretch.
  IncomeTally::Instance().Take();
  constexpr int kIntervals = 6;
  // Ends half an interval after the sixth payment, so small timing errors can neither lose that
  // payment nor let in a seventh.
  Seconds((kIntervals + 0.5f) * bus.LvPSIncome);
  const double paid = IncomeTally::Instance().Take()[0][static_cast<int>(IncomeSource::Buses)];
  // Dividing by the price of one payment gives the number of payments: two schedules over six
  // intervals make 12, one makes 6. A schedule started twice would show as 12 where 6 is expected.
  EXPECT_NEAR(paid / bus.LvPSIncomePrice, GetParam().schedules * kIntervals, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Levels, DecorationsRestored,
                         testing::Values(StoredDecorationLevels{2, 5, 2},
                                         StoredDecorationLevels{2, 1, 1},
                                         StoredDecorationLevels{1, 3, 1}),
                         [](const auto& info) {
                           return "streetlamp_" + std::to_string(info.param.lamp) + "_bus_" +
                                  std::to_string(info.param.bus);
                         });

// --- The layout on every phone shape --------------------------------------------

// Every drawn element of the interface that stands out of the screen.
std::vector<std::string> CutOff(const platform::Scene& scene) {
  std::vector<std::string> cut;
  const float width = static_cast<float>(platform::Screen::width());
  const float height = static_cast<float>(platform::Screen::height());
  for (auto* rect : scene.FindObjectsOfType<platform::RectTransform>()) {
    const platform::GameObject& element = rect->gameObject();
    // Objects with neither image nor text only group others; they show nothing themselves and may
    // reach past the screen.
    if (!element.GetComponent<platform::Image>() && !element.GetComponent<platform::Text>()) {
      continue;
    }
    const platform::Canvas* canvas = platform::CanvasOf(element);
    if (!canvas) continue;
    const platform::Rect area = rect->rect();
    // Two opposite corners are enough for a rectangle that is not rotated: if both lie on the
    // screen, so do the other two.
    for (const glm::vec2 corner : {area.min(), area.max()}) {
      const glm::vec3 at = platform::CanvasToScreen(
          *canvas, element.transform().TransformPoint(glm::vec3(corner, 0)));
      // Half a pixel of tolerance keeps rounding from counting as cut off: on a screen 432 wide, x
      // may go up to 432.5. The break then lists an element once even if both its corners are
      // outside.
      if (at.x < -0.5f || at.y < -0.5f || at.x > width + 0.5f || at.y > height + 0.5f) {
        cut.push_back(element.name());
        break;
      }
    }
  }
  return cut;
}

struct PhoneShape {
  int width;
  int height;
};

class ResizedWindow : public Interface, public testing::WithParamInterface<PhoneShape> {};

TEST_P(ResizedWindow, KeepsEveryElementOfTheMainScreenAndItsPopupsWhole) {
  // Every case starts in the same window and changes shape while running, so what is tested is the
  // layout following a resize. The check before the resize makes sure that nothing was cut off to
  // begin with.
  platform::Screen::SetSize(540, 960);
  Build();
  Seconds(kStep);
  ASSERT_EQ(CutOff(*scene), std::vector<std::string>{});
  platform::Screen::SetSize(GetParam().width, GetParam().height);
  Seconds(2 * kStep);
  EXPECT_EQ(CutOff(*scene), std::vector<std::string>{}) << "main screen";
  for (const char* opener :
       {"MainPanel/OrnamentalBtn", "MainPanel/ChangeScenarBtn", "MainPanel/SettingBtn"}) {
    Tap(opener);
    Seconds(kStep);
    EXPECT_EQ(CutOff(*scene), std::vector<std::string>{}) << opener;
    // Closes this popup so that the next opener is not tapped from behind it.
    PressBack();
  }
  // The safe-area rule follows the new shape: a tall screen's reference
  // canvas is 440 higher.
  auto* scaler = ui->GetComponent<platform::CanvasScaler>();
  // For 432 by 960 the ratio is 0.45, so the canvas is 2360 high. For 540 by 960 it is 0.5625,
  // just above the limit, and the height stays 1920.
  const bool tall =
      static_cast<float>(GetParam().width) / static_cast<float>(GetParam().height) <= 0.56f;
  EXPECT_EQ(scaler->referenceResolution.y, tall ? 1920.0f + 440.0f : 1920.0f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResizedWindow,
                         testing::Values(PhoneShape{432, 960}, PhoneShape{400, 900},
                                         PhoneShape{420, 980}, PhoneShape{540, 960},
                                         PhoneShape{1080, 2160}, PhoneShape{600, 960}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

// --- The offline reward at quit ------------------------------------------------

enum class QuitMoment { WhileTheVideoPlays, WithThePopupOpen, AfterTheVideoPaid };

class OfflineRewardAtQuit : public Interface, public testing::WithParamInterface<QuitMoment> {};

TEST_P(OfflineRewardAtQuit, IsPaidOnceAndThePlainAmountWhenNothingWasPaid) {
  // Puts the stored time two hours before the start, so that Build finds time away to reward and
  // opens the popup.
  platform::PlayerPrefs::SetString(StoreKeys::OfflineRewardDataTime,
                                   (StartTime() + platform::TimeSpan::FromSeconds(-7200)).Format());
  Build();
  ASSERT_TRUE(Shown("OfflineRewaedPopup"));
  const OfflineRewardData offer = *Progress().ChosenOfflineReward();
  LoadAds();
  // The plain amount is due at quit unless the video has already paid; only that case sets it to
  // zero below.
  float paidAtQuit = offer.OfflineBaseReward;
  if (GetParam() != QuitMoment::WithThePopupOpen) {
    Tap("OfflineRewaedPopup/Window/VideoButton");
    Seconds(network.settings().videoSeconds / 2);
    ASSERT_TRUE(network.showing());
  }
  if (GetParam() == QuitMoment::AfterTheVideoPaid) {
    // With the half length already waited this passes the video's end, so the reward has been paid
    // and the popup closed before the game quits.
    Seconds(network.settings().videoSeconds);
    ASSERT_FALSE(Shown("OfflineRewaedPopup"));
    paidAtQuit = 0.0f;
  }
  // Reads the saved balance and not the wallet's, because the save is what outlives a quit. A
  // difference of zero in the last case also means that the video's payment was saved before the
  // quit.
  const auto stored = [] {
    return platform::PlayerPrefs::GetFloat(
        StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix, "World_1"), 0.0f);
  };
  const float before = stored();
  scene->ApplicationQuit();
  EXPECT_FLOAT_EQ(stored() - before, paidAtQuit);
  EXPECT_FALSE(Shown("OfflineRewaedPopup"));
}

INSTANTIATE_TEST_SUITE_P(Moments, OfflineRewardAtQuit,
                         testing::Values(QuitMoment::WhileTheVideoPlays,
                                         QuitMoment::WithThePopupOpen,
                                         QuitMoment::AfterTheVideoPaid),
                         [](const auto& info) {
                           switch (info.param) {
                             case QuitMoment::WhileTheVideoPlays:
                               return std::string("WhileTheVideoPlays");
                             case QuitMoment::WithThePopupOpen:
                               return std::string("WithThePopupOpen");
                             case QuitMoment::AfterTheVideoPaid:
                               return std::string("AfterTheVideoPaid");
                           }
                           return std::string();
                         });

// --- The dragged camera --------------------------------------------------------

class CameraDrag : public Interface {
 protected:
  // Labels a failure with the name of the sign's grandparent, since many signs share a name. The
  // sign needs two ancestors.
  static std::string PathOfSign(const platform::GameObject& sign) {
    return sign.parent()->parent()->name() + "/" + sign.name();
  }
  // A finger put down at `from`, moved by `by` in `steps` frames and lifted.
  void Drag(glm::vec2 from, glm::vec2 by, int steps = 4) {
    // Each touch event gets an input frame of its own, so the game sees separate movements. Moving
    // by (20, -10) in four steps goes (5, -2.5) a frame, and the last move already reaches the
    // end, so lifting the finger adds nothing.
    platform::Input::QueueTouch(1, platform::TouchAction::Down, from);
    InputFrame();
    for (int i = 1; i <= steps; ++i) {
      platform::Input::QueueTouch(1, platform::TouchAction::Move,
                                  from + by * (static_cast<float>(i) / steps));
      InputFrame();
    }
    platform::Input::QueueTouch(1, platform::TouchAction::Up, from + by);
    InputFrame();
  }
  glm::vec3 CameraAt() const {
    return scene->Find(content::kWorldCameraName)->transform().position();
  }
  // Where an interface element's centre is on the screen.
  glm::vec2 ScreenPointOf(const std::string& path) const {
    // The element's position is used as pixels directly, with its depth dropped.
    return glm::vec2(At(path).transform().position());
  }

  // A point that no interface element covers while popups are closed; the first drag test asserts
  // this before relying on it.
  static constexpr glm::vec2 kOverTheCity{540.0f, 960.0f};
};

TEST_F(CameraDrag, AFingerOnTheCityDragsTheCamera) {
  Build();
  const glm::vec3 start = CameraAt();
  ASSERT_EQ(platform::ElementAt(*scene, kOverTheCity), nullptr);
  // Ten pixels a unit.
  Drag(kOverTheCity, {20.0f, -10.0f});
  EXPECT_FLOAT_EQ(CameraAt().x, start.x + 2.0f);
  EXPECT_FLOAT_EQ(CameraAt().y, start.y);
  EXPECT_FLOAT_EQ(CameraAt().z, start.z - 1.0f);
}

// A place where a press must not reach the city. With no element given, the press lands on a fixed
// point of the open popup's backdrop instead.
struct InterfacePress {
  const char* name;
  const char* element;  // where the press lands
  const char* popup;    // a popup opened first, if any
};

class PressOnTheInterface : public CameraDrag,
                            public testing::WithParamInterface<InterfacePress> {};

TEST_P(PressOnTheInterface, DragsNothing) {
  Build();
  if (GetParam().popup) {
    Tap(GetParam().popup);
    Seconds(kStep);
  }
  const glm::vec3 start = CameraAt();
  const glm::vec2 from = GetParam().element ? ScreenPointOf(GetParam().element)
                                            : glm::vec2(540.0f, 1850.0f);  // beside the window
  // Makes sure the press really hits the interface; on a bare spot the camera would rightly move
  // and the case would test nothing.
  ASSERT_NE(platform::ElementAt(*scene, from), nullptr);
  // Long enough to be unmistakable: taken as a drag, it would ask for 30 units across and 20 in
  // depth.
  Drag(from, {-300.0f, 200.0f});
  EXPECT_EQ(CameraAt(), start);
  // The next press on the city drags again; an open popup covers it all.
  if (GetParam().popup) {
    Tap("SettingPopup/Window/Close");
    Seconds(kStep);
  }
  Drag(kOverTheCity, {10.0f, 0.0f});
  // Ten pixels must give exactly one unit from the untouched start, so the ignored press left no
  // remainder behind.
  EXPECT_FLOAT_EQ(CameraAt().x, start.x + 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PressOnTheInterface,
    testing::Values(InterfacePress{"TopBar", "MainPanel/TopBar", nullptr},
                    InterfacePress{"UpgradeCard", "MainPanel/UpgradeButtons/ToolsButton", nullptr},
                    InterfacePress{"PopupBackdrop", nullptr, "MainPanel/SettingBtn"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraDrag, NoDragTakesTheViewOffTheCity) {
  Build();
  const glm::vec3 start = CameraAt();
  // At ten pixels a unit these ask for 300 and 600 units, far beyond the limits of 8 and 5. The
  // second is twice as long because it starts near the opposite edge.
  for (const glm::vec2 by : {glm::vec2(3000.0f, 3000.0f), glm::vec2(-6000.0f, -6000.0f)}) {
    Drag(kOverTheCity, by, 20);
    const glm::vec3 at = CameraAt();
    EXPECT_LE(std::abs(at.x - start.x), 8.0f);
    EXPECT_LE(std::abs(at.z - start.z), 5.0f);
    EXPECT_GT(std::abs(at.x - start.x), 1.0f) << "but it does move";
    // Dragging back moves it back at once.
    Drag(kOverTheCity, by.x > 0 ? glm::vec2(-10.0f, 0.0f) : glm::vec2(10.0f, 0.0f));
    // The camera must continue from where it was stopped, not from where the finger would have
    // taken it. If the excess of almost 300 units were remembered, these ten pixels would be
    // swallowed and the view would seem stuck.
    EXPECT_FLOAT_EQ(CameraAt().x, at.x + (by.x > 0 ? -1.0f : 1.0f));
  }
}

// Left alone, the view heads back over the crew: not while the player may
// still be looking around, and all the way within a few seconds.
TEST_F(CameraDrag, TheCameraEasesBackToTheCrewAfterTwoSecondsWithoutATouch) {
  Build();
  const glm::vec3 start = CameraAt();
  Drag(kOverTheCity, {40.0f, 30.0f});
  const glm::vec3 dragged = CameraAt();
  // The drag asks for 4 and 3 units, which is a distance of 5.
  ASSERT_GT(glm::distance(dragged, start), 4.0f);
  Seconds(1.5f);
  EXPECT_EQ(CameraAt(), dragged) << "it stays put while the player may still look";
  // Now 2.5 seconds after the touch, so the return has been under way for about half a second and
  // must be neither unstarted nor finished.
  Seconds(1.0f);
  const glm::vec3 heading = CameraAt();
  EXPECT_LT(glm::distance(heading, start), glm::distance(dragged, start));
  EXPECT_GT(glm::distance(heading, start), 0.0f) << "easing, not jumping";
  Seconds(2.0f);
  // The comparison is exact, so the easing has to end on the starting position itself and not
  // merely come close to it.
  EXPECT_EQ(CameraAt(), start);
  // A finger held still keeps it where it is.
  Drag(kOverTheCity, {40.0f, 0.0f});
  const glm::vec3 again = CameraAt();
  // The finger goes down and sends no further events. Three seconds is longer than the two-second
  // delay, so the camera stays only if a held touch counts as activity.
  platform::Input::QueueTouch(1, platform::TouchAction::Down, kOverTheCity);
  InputFrame();
  Seconds(3.0f);
  EXPECT_EQ(CameraAt(), again);
  platform::Input::QueueTouch(1, platform::TouchAction::Up, kOverTheCity);
  InputFrame();
}

// The boost signs by the road are boards on posts, their words large enough
// to read from the camera: no tiny bare words floating over the road.
TEST_F(CameraDrag, BoostSignsAreBoardsReadableFromTheCamera) {
  Build();
  const auto& camera = *scene->Find(content::kWorldCameraName)->GetComponent<platform::Camera>();
  int signs = 0;
  // Inactive objects are included, because the signs are hidden while no boost runs.
  for (const platform::Look* board : scene->FindObjectsOfType<platform::Look>(true)) {
    const platform::GameObject* object = &board->gameObject();
    if (object->name() != "Tip_Speed" && object->name() != "Tip_Income") continue;
    ++signs;
    EXPECT_FALSE(board->text.empty());
    EXPECT_EQ(board->shape, platform::LookShape::Box) << "a board, not a bare quad";
    EXPECT_EQ(board->color.a, 1.0f);
    EXPECT_NE(object->FindChild("Post"), nullptr);
    // Where the sign shows while a boost runs: the first place of its set's row.
    const platform::Transform& set = object->parent()->transform();
    const glm::vec3 middle = set.TransformPoint({-0.35f, 0.1f, 0.0f});
    // The words take half the board's height, so half of them is a quarter: a board 0.4 high in a
    // set scaled by 10 is 4 units high, its words 2, and this value 1. The distance measured next
    // runs from their lower to their upper edge.
    const float half = board->size.y * set.lossyScale().y * 0.25f;  // the words: half the board
    const float pixels = glm::distance(camera.WorldToScreenPoint(middle + glm::vec3(0, half, 0)),
                                       camera.WorldToScreenPoint(middle - glm::vec3(0, half, 0)));
    // The least height grows with the screen: 24 pixels on one 1920 high, 12 on one 960 high.
    EXPECT_GE(pixels, platform::Screen::height() / 80.0f) << PathOfSign(*object);
  }
  // Without this, a scene in which no sign is found would pass, since the loop would check
  // nothing.
  EXPECT_GT(signs, 0);
}

struct PopupCase {
  const char* opener;  // a button of the main screen
  const char* popup;
  const char* close;  // the popup's button that the back key presses
};

class PopupBackKey : public Interface, public testing::WithParamInterface<PopupCase> {};

TEST_P(PopupBackKey, OpensFromItsButtonAndClosesFromTheBackKeysButton) {
  Build();
  Tap(GetParam().opener);
  Seconds(kStep);
  ASSERT_TRUE(Shown(GetParam().popup));
  EXPECT_TRUE(MainPanel::IsCurrentPanel());
  ASSERT_NE(At(GetParam().close).GetComponent<BackButton>(), nullptr);
  // Calls the button's back action directly, so this checks the popup's own button; the route from
  // the key itself is covered by the exit popup's test.
  At(GetParam().close).GetComponent<BackButton>()->OnBack();
  EXPECT_FALSE(Shown(GetParam().popup));
  EXPECT_FALSE(MainPanel::IsCurrentPanel());
}

TEST_F(Interface, TheBackKeyAsksToLeaveEveryTimeAndTakesTheQuestionBack) {
  Build();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    PressBack();
    ASSERT_TRUE(Shown("ExitPopup"));
    EXPECT_TRUE(MainPanel::IsCurrentPanel());
    // Rounds 0 and 2 take the question back with the key and round 1 with the Stay button. After
    // each of those ways the next round must be able to open the popup again, so neither may leave
    // the panel state behind.
    if (round % 2 == 0) {
      PressBack();
    } else {
      Tap("ExitPopup/Window/Stay");
    }
    EXPECT_FALSE(Shown("ExitPopup"));
    EXPECT_FALSE(MainPanel::IsCurrentPanel());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Popups, PopupBackKey,
    testing::Values(PopupCase{"MainPanel/OrnamentalBtn", "VenueStandsPopUp",
                              "VenueStandsPopUp/Window/Close"},
                    PopupCase{"MainPanel/ChangeScenarBtn", "ChangeScenariosPopup",
                              "ChangeScenariosPopup/Window/Close"},
                    PopupCase{"MainPanel/SettingBtn", "SettingPopup", "SettingPopup/Window/Close"}),
    [](const auto& info) { return std::string(info.param.popup); });

}  // namespace

namespace {

TEST_F(Interface, BurstCoinsAreAFingerWideAndReachTheCounterWithinASecondOrTwo) {
  platform::Screen::SetSize(540, 960);
  Build();
  Run(60, 1.0f / 60.0f);  // the frame time settles at the window's
  // The burst rests inactive until it is needed, so the search includes inactive objects.
  auto* burst = scene->FindObjectOfType<CoinsAnim>(true);
  ASSERT_NE(burst, nullptr);
  bool arrived = false;
  // The callback only raises a flag; the loop below reads the time, since it knows how many frames
  // have run.
  burst->BurstArrived.Add([&arrived] { arrived = true; });
  FlyAniController::Instance().ShowCoinsAnim(At("MainPanel/CoinsAnimPoint").transform().position(),
                                             10);
  ASSERT_TRUE(burst->isAnim);
  float smallest = 1e9f;
  for (const auto* look : burst->gameObject().GetComponentsInChildren<platform::Look>(false)) {
    // The size in the coin's own units times its overall scale gives its width in pixels, and the
    // smallest coin decides.
    smallest = std::min(smallest, look->size.x * look->transform().lossyScale().x);
  }
  EXPECT_GE(smallest, 20.0f) << "pixels across on a 540-pixel-wide screen";
  float first = -1.0f;
  float seconds = 0.0f;
  for (; seconds < 10.0f && burst->isAnim; seconds += 1.0f / 60.0f) {
    Run(1, 1.0f / 60.0f);
    // Notes only the first arrival, before the frame's time is added: a coin arriving in the 31st
    // frame gives 0.5 s. If none arrives, the value stays -1 and fails the lower bound below.
    if (arrived && first < 0.0f) first = seconds;
  }
  EXPECT_GT(first, 0.2f) << "seen on its way";
  EXPECT_LT(first, 1.5f);
  // The loop gives up after ten seconds, so a burst that never ends fails here instead of hanging
  // the test.
  EXPECT_LT(seconds, 2.5f) << "the whole burst";
}

}  // namespace
