/*
 * Tests the main screen by calling its methods and stepping the scene, with a simulated ad network
 * and device in place of the real ones. Small tables with easily computed rewards and prices
 * replace the shipped balance for levels and decorations. The level-up claim is the main path:
 * collected coins fill the bar, a plain or video claim pays the reward, and the bar, level, label
 * and event log follow. Time matters, because ads load and play over seconds that a test must let
 * pass explicitly. The remaining tests cover popups, the back key, quitting, the decoration badge
 * and the speed boost.
 */
#include "ui/MainPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/CityOrnamentsManager.h"
#include "city/CityTimeCountDown.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "core/StoreKeys.h"
#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "platform/fx/Animator.h"
#include "platform/outside/SimulatedAndroid.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "services/AndroidHapticFeedback.h"
#include "support/CaseName.h"
#include "support/FacadeScene.h"
#include "support/TableFiles.h"
#include "tables/DataController.h"
#include "tables/GameLimits.h"
#include "ui/FlyAniController.h"

namespace {

using platform::AdKind;
using platform::AnalyticsRecord;
using platform::GameObject;
using platform::PlayerPrefs;
using platform::Ref;
using testing_support::InstallTable;
using testing_support::Row;

// A round number makes the bar easy to follow: 370 collected coins are a share of 0.37 and read as
// "37 / 100".
constexpr int kExperience = 1000;  // LvExperience of every level
constexpr int kTopLevel = GameLimits::kTopPlayerLevel;
// Away from the origin, so finding the same position in FlyAniController shows that it was taken
// from the scene's marker.
constexpr glm::vec3 kCoinsAnimPoint{1.0f, 2.0f, 0.0f};

// The rewards of the level-up from level n: n × 10 plain, n × 30 after a video.
std::int64_t PlainReward(int level) {
  return 10 * level;
}
std::int64_t VideoReward(int level) {
  return 30 * level;
}

float BusPrice(int level) {
  return 100.0f * static_cast<float>(level);
}
// The extra 50 keeps streetlamp prices from ever equalling a bus price, so a balance can be chosen
// that affords one and not the other.
float StreetlampPrice(int level) {
  return 100.0f * static_cast<float>(level) + 50.0f;
}

// The root comes first, then the three replacement tables, and Init last so that it loads them.
// Calling Init earlier would load the balance before the replacements are in place.
void InstallBalance() {
  platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
  std::vector<Row> levels;
  for (int lv = 1; lv <= kTopLevel; ++lv) {
    // The cells are level, plain reward, video reward and experience, so level 4 becomes 4, 40,
    // 120, 1000.
    levels.push_back(
        {lv, static_cast<int>(PlainReward(lv)), static_cast<int>(VideoReward(lv)), kExperience});
  }
  InstallTable("LevelUpModel_LevelUp", levels);
  std::vector<Row> buses;
  std::vector<Row> streetlamps;
  // Five rows per decoration; the indicator tests treat level 5 as complete.
  for (int lv = 1; lv <= 5; ++lv) {
    buses.push_back({lv, BusPrice(lv), 0.0f, 0.0f});
    streetlamps.push_back({lv, StreetlampPrice(lv), 0.0f, 0.0f});
  }
  InstallTable("LeevelBusUpgrades_Stands", buses);
  InstallTable("LeevelStreetlampUpgrades_Decoration", streetlamps);
  DataController::Instance().Init();
}

// The main screen as the scene has it: labels, the bar, the three buttons
// whose second child is their highlight or badge, and every popup, closed;
// next to the ad facade of the fixture below.
class MainScreen : public testing_support::FacadeScene {
 protected:
  // The tables are installed before the panel exists, and the objects are wired within the
  // Construction scope. The frame after that scope lets the tests start from a screen that has
  // already been drawn once.
  MainScreen() {
    InstallBalance();
    {
      platform::Scene::Construction building(*scene);
      GameObject& ui = scene->CreateObject("MainPanel");
      panel = &ui.AddComponent<MainPanel>();
      panel->Lv = Label("Lv", ui);
      panel->processText = Label("processText", ui);
      panel->LvBaseCoins = Label("LvBaseCoins", ui);
      panel->processImg = scene->CreateObject("processImg", &ui).AddComponent<platform::Image>();
      GameObject& point = scene->CreateObject("CoinsAnimPoint", &ui);
      point.transform().localPosition = kCoinsAnimPoint;
      panel->CoinsAnimPoint = point;
      panel->LvUpButton = BadgedButton("LvUpButton", ui);
      // Sits on the button's own object; the bar test expects it to be enabled exactly while a
      // claim is on offer.
      lvUpAnimator = &panel->LvUpButton->gameObject().AddComponent<platform::Animator>();
      panel->WorldsButton = BadgedButton("ChangeScenarBtn", ui);
      panel->OrnamentalBtn = BadgedButton("OrnamentalBtn", ui);
      panel->venueStandsPopUp = Popup("venueStandsPopUp");
      panel->UpgradePopup = Popup("UpgradePopup");
      panel->WorldsPopup = Popup("ChangeScenar");
      panel->SettingPopup = Popup("SettingPopup");
      panel->ExitPopup = Popup("ExitPopup");
      panel->NewGarbagePopup = Popup("NewGarbagePopup");
      panel->OfflineRewardWindow = Popup("OfflineRewaedPopup");
    }
    Frame();
  }

  platform::Text* Label(const char* name, GameObject& parent) {
    return &scene->CreateObject(name, &parent).AddComponent<platform::Text>();
  }

  // The order of the children is part of the contract: the badge has to be the second child,
  // because BadgeShown reads index 1. It starts hidden, so a visible badge was switched on by the
  // panel.
  platform::Button* BadgedButton(const char* name, GameObject& parent) {
    GameObject& object = scene->CreateObject(name, &parent);
    scene->CreateObject("Label", &object);
    scene->CreateObject("Badge", &object).SetActive(false);
    return &object.AddComponent<platform::Button>();
  }

  Ref<GameObject> Popup(const char* name) {
    GameObject& popup = scene->CreateObject(name);
    popup.SetActive(false);
    return popup;
  }

  // Input is advanced before the scene steps, so a key queued by PressBack is seen by the
  // components in that same frame.
  void Frame() {
    platform::Input::BeginFrame();
    scene->Step(kStep);
  }

  // Press and release get a frame each, so the key is up again before a test presses it a second
  // time.
  void PressBack() {
    platform::Input::QueueKey(platform::KeyCode::Escape, true);
    Frame();
    platform::Input::QueueKey(platform::KeyCode::Escape, false);
    Frame();
  }

  static bool BadgeShown(const Ref<platform::Button>& button) {
    return button->gameObject().children()[1]->activeSelf();
  }

  // At `level` with the bar filled by `collected` coins.
  static void SetProgress(int level, float collected) {
    PlayerProgress::Instance().PlayerLevel(level);
    CoinsController::Instance().TempCoins(collected);
  }

  static int Level() { return PlayerProgress::Instance().PlayerLevel(); }
  static float Balance() { return CoinsController::Instance().Coins(); }

  std::vector<std::string> SimpleEvents() const {
    std::vector<std::string> names;
    for (const auto& record : analytics.records()) {
      if (record.kind == AnalyticsRecord::Kind::Simple) names.push_back(record.name);
    }
    return names;
  }

  // One step more than the video's length, so that the end is passed even if the summed steps fall
  // slightly short.
  void WatchToTheEnd() { Seconds(network.settings().videoSeconds + kStep); }

  MainPanel* panel = nullptr;
  platform::Animator* lvUpAnimator = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(MainScreen, StartsWithTheStoredLevelAndRegistersItself) {
  EXPECT_EQ(MainPanel::Instance(), panel);
  EXPECT_EQ(panel->Lv->text, "LV.1");
  EXPECT_EQ(panel->processText->text, "0 / 100");
  // The flag tells whether a popup is open, not whether the panel is registered, so it is false on
  // a fresh screen.
  EXPECT_FALSE(MainPanel::IsCurrentPanel());
}

// The label cuts the share down instead of rounding it: 999 of 1000 shows 99, so "100 / 100"
// appears just when the level can be claimed. Coins beyond the need, such as 1500, leave the fill
// at 1.
TEST_F(MainScreen, TheBarShowsTheShareOfTheLevelsExperienceAndOffersTheClaimOnlyWhenFull) {
  struct Case {
    int level;
    float collected;
    float fill;
    const char* label;
    bool claimable;
  };
  const Case cases[] = {
      {1, 370, 0.37f, "37 / 100", false},
      {1, 999, 0.999f, "99 / 100", false},
      {1, 1000, 1.0f, "100 / 100", true},
      {34, 1500, 1.0f, "100 / 100", true},
      // The top level still fills, but offers nothing more.
      {kTopLevel, 1500, 1.0f, "100 / 100", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.collected));
    SetProgress(c.level, c.collected);
    // Stands for a pulse interrupted halfway. When no claim is on offer the panel must put the
    // scale back to 1, or the button would stay enlarged once its animator is disabled.
    panel->LvUpButton->transform().localScale = glm::vec3(1.2f);  // mid-animation
    Frame();
    EXPECT_FLOAT_EQ(panel->processImg->fillAmount(), c.fill);
    EXPECT_EQ(panel->processText->text, c.label);
    EXPECT_EQ(panel->LvUpButton->interactable, c.claimable);
    EXPECT_EQ(lvUpAnimator->enabled(), c.claimable);
    EXPECT_EQ(BadgeShown(panel->LvUpButton), c.claimable);
    if (!c.claimable) {
      EXPECT_EQ(panel->LvUpButton->transform().localScale, glm::vec3(1.0f));
    }
  }
}

TEST_F(MainScreen, TheBarLabelShowsTheNumbersOfEveryFrameWhateverWroteItBetween) {
  SetProgress(1, 370);
  Frame();
  ASSERT_EQ(panel->processText->text, "37 / 100");
  panel->processText->text = "written elsewhere";
  Frame();
  EXPECT_EQ(panel->processText->text, "37 / 100") << "same numbers, label put back";
  // Changes the right-hand number alone. The left one stays the percentage of the level's
  // experience, 37, and is not rescaled to the new maximum.
  PlayerProgress::Instance().ProgressMaxNumber(250.0f);
  Frame();
  EXPECT_EQ(panel->processText->text, "37 / 250") << "a new maximum alone";
  SetProgress(1, 380);
  Frame();
  EXPECT_EQ(panel->processText->text, "38 / 250");
}

// The plain claim pays after an interstitial, whether or not one is ready.
class PlainClaim : public MainScreen, public ::testing::WithParamInterface<bool> {};

TEST_P(PlainClaim, PaysTheExpectedRewardEmptiesTheBarAndRaisesTheLevel) {
  const bool interstitialReady = GetParam();
  StartUp();
  // Without this wait the interstitial is still loading when the claim is made, which gives the
  // case where none is ready.
  if (interstitialReady) Seconds(network.settings().loadSeconds);
  ASSERT_EQ(network.IsInterstitialReady(), interstitialReady);
  SetProgress(1, 1000);
  // Draws the full bar before the claim. No frame follows the claim, so the empty bar checked
  // below is the work of the claim itself.
  Frame();
  panel->OpenUpgradePopup();

  // The tests pass 0 or 1 for the plain claim and 2 or 3 for the one that needs a video.
  panel->LvUpClicks(1);
  // Claiming from level 1 logs the starting level as well as the new one; from later levels just
  // the new level is logged.
  EXPECT_EQ(SimpleEvents(), (Strings{"Interstitial_levelup", "level1", "level2"}));
  // The interstitial may still be on screen here, yet the reward checks that follow already hold:
  // payment does not wait for the ad to end.
  EXPECT_EQ(network.showing().has_value(), interstitialReady);
  EXPECT_FLOAT_EQ(Balance(), static_cast<float>(PlainReward(1)));
  EXPECT_FLOAT_EQ(CoinsController::Instance().TempCoins(), 0.0f);
  EXPECT_FLOAT_EQ(panel->processImg->fillAmount(), 0.0f);
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt(StoreKeys::CurrentLv), 2);
  EXPECT_EQ(panel->Lv->text, "LV.2");
  EXPECT_EQ(FlyAniController::Instance().flyCount, 100);
  EXPECT_EQ(FlyAniController::Instance().canvasPos, kCoinsAnimPoint);
  // Closing is left to the popup's own binding.
  EXPECT_TRUE(panel->UpgradePopup->activeSelf());
  EXPECT_TRUE(MainPanel::IsCurrentPanel());
}

INSTANTIATE_TEST_SUITE_P(InterstitialReadyOrNot, PlainClaim, ::testing::Bool(),
                         testing_support::PrintedName());

// Level 7 pays 70 from its own row, which shows that the reward is looked up by the level being
// left, not the one reached.
TEST_F(MainScreen, ALaterLevelPaysFromItsOwnRowAndLogsOnlyTheNewLevel) {
  StartUpAndLoad();
  SetProgress(7, 1000);
  panel->LvUpClicks(0);
  EXPECT_EQ(SimpleEvents(), (Strings{"Interstitial_levelup", "level8"}));
  EXPECT_FLOAT_EQ(Balance(), static_cast<float>(PlainReward(7)));
  EXPECT_EQ(Level(), 8);
}

TEST_F(MainScreen, TheVideoClaimPaysTheVideoRewardOnlyOnceTheVideoHasEarnedItAndClosesThePopup) {
  StartUpAndLoad();
  SetProgress(4, 1000);
  panel->OpenUpgradePopup();
  // The popup shows the plain amount, 40 at level 4, although the video claim below pays 120.
  EXPECT_EQ(panel->LvBaseCoins->text,
            "+" + CoinsController::GetCoinUnitNumber(static_cast<float>(PlainReward(4))));

  panel->LvUpClicks(3);
  ASSERT_TRUE(network.showing().has_value());
  EXPECT_EQ(network.showing()->kind, AdKind::RewardedVideo);
  // Stops a second before the video ends to show that starting it earns nothing; the later wait of
  // one second and a step carries it past the end.
  Seconds(network.settings().videoSeconds - 1);
  EXPECT_FLOAT_EQ(Balance(), 0.0f);
  EXPECT_EQ(Level(), 4);
  EXPECT_TRUE(SimpleEvents().empty());

  Seconds(1 + kStep);
  EXPECT_EQ(SimpleEvents(), (Strings{"rewardvideo_levelup", "level5"}));
  EXPECT_FLOAT_EQ(Balance(), static_cast<float>(VideoReward(4)));
  EXPECT_FLOAT_EQ(CoinsController::Instance().TempCoins(), 0.0f);
  EXPECT_EQ(Level(), 5);
  EXPECT_FALSE(panel->UpgradePopup->activeSelf());
  EXPECT_FALSE(MainPanel::IsCurrentPanel());
}

// How a video claim can end without a reward for the level-up.
enum class NoReward { NoVideoReady, ClosedEarly, AnotherPurpose };

// GoogleTest finds this function through the argument's namespace, so it has to stay beside the
// enum. The names are picked by the enumerator's number and must keep the same order.
void PrintTo(NoReward how, std::ostream* os) {
  const char* names[] = {"NoVideoReady", "ClosedEarly", "AnotherPurpose"};
  *os << names[static_cast<int>(how)];
}

class VideoClaimWithoutReward : public MainScreen,
                                public ::testing::WithParamInterface<NoReward> {};

// The bar is full in each case, so the missing reward is what stops the payment. Bar, level and
// popup stay as they were, and the player can try again.
TEST_P(VideoClaimWithoutReward, PaysNothingAndLeavesThePopupOpen) {
  const NoReward how = GetParam();
  // The ways differ in their set-up: no waiting for the load, an early close chosen before the ads
  // start, or a finished video that was started for another purpose.
  if (how == NoReward::NoVideoReady) {
    StartUp();  // the first video is still loading
  } else {
    if (how == NoReward::ClosedEarly)
      network.settings().outcome = platform::VideoOutcome::ClosedEarly;
    StartUpAndLoad();
  }
  SetProgress(2, 1000);
  panel->OpenUpgradePopup();
  // The video runs to its end and does earn a reward, but for the speed boost. The level-up must
  // not take it as its own, even with its popup open and the bar full.
  if (how == NoReward::AnotherPurpose) {
    ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::SpeedReward));
  } else {
    panel->LvUpClicks(2);
  }
  EXPECT_EQ(network.showing().has_value(), how != NoReward::NoVideoReady);
  // Runs in the case without a video too, so a claim that was refused must not pay later when time
  // has passed.
  WatchToTheEnd();
  EXPECT_FLOAT_EQ(Balance(), 0.0f);
  EXPECT_EQ(Level(), 2);
  EXPECT_FLOAT_EQ(CoinsController::Instance().TempCoins(), 1000.0f);
  EXPECT_TRUE(SimpleEvents().empty());
  EXPECT_TRUE(panel->UpgradePopup->activeSelf());
  EXPECT_TRUE(MainPanel::IsCurrentPanel());
}

INSTANTIATE_TEST_SUITE_P(Failures, VideoClaimWithoutReward,
                         ::testing::Values(NoReward::NoVideoReady, NoReward::ClosedEarly,
                                           NoReward::AnotherPurpose),
                         testing_support::PrintedName());

// One coin short of the 1000 needed. The interstitial is logged regardless, since the bar is
// judged separately from the ad.
TEST_F(MainScreen, AClaimWhileTheBarIsNotFullPaysNothing) {
  StartUpAndLoad();
  SetProgress(3, 999);
  panel->LvUpClicks(1);
  EXPECT_EQ(SimpleEvents(), Strings{"Interstitial_levelup"});
  EXPECT_FLOAT_EQ(Balance(), 0.0f);
  EXPECT_EQ(Level(), 3);
  EXPECT_FLOAT_EQ(CoinsController::Instance().TempCoins(), 999.0f);
}

// Both claims start from the same full bar, but the plain one pays 30 and empties it first. When
// the video ends, its event is logged and the popup closes, while the empty bar stops a second
// payment and a second level.
TEST_F(MainScreen, AVideoRewardArrivingAfterThePlainClaimEmptiedTheBarPaysNothingMore) {
  StartUpAndLoad();
  SetProgress(3, 1000);
  panel->OpenUpgradePopup();
  panel->LvUpClicks(3);
  panel->LvUpClicks(1);  // the plain claim, while the video plays
  ASSERT_EQ(Level(), 4);
  WatchToTheEnd();
  EXPECT_FLOAT_EQ(Balance(), static_cast<float>(PlainReward(3)));
  EXPECT_EQ(Level(), 4);
  EXPECT_EQ(SimpleEvents(), (Strings{"Interstitial_levelup", "level4", "rewardvideo_levelup"}));
  EXPECT_FALSE(panel->UpgradePopup->activeSelf());
}

TEST_F(MainScreen, AClaimAtTheTopLevelPaysNothingAndRaisesNothing) {
  StartUpAndLoad();
  // Reaches the top by a real claim from level 34, which pays 340; that balance is the baseline
  // for the refused claims below.
  SetProgress(34, 1000);
  panel->LvUpClicks(1);
  ASSERT_EQ(Level(), kTopLevel);
  const float balance = Balance();
  EXPECT_FLOAT_EQ(balance, static_cast<float>(PlainReward(34)));

  // A popup left open at the top level, the bar filled again.
  CoinsController::Instance().TempCoins(1000);
  panel->OpenUpgradePopup();
  panel->LvUpClicks(1);
  // Lets the interstitial finish and the ads load, so that the video claim is refused for the
  // level and not for want of a video.
  Seconds(network.settings().interstitialSeconds + network.settings().loadSeconds);
  panel->LvUpClicks(3);
  WatchToTheEnd();
  EXPECT_FLOAT_EQ(Balance(), balance);
  EXPECT_EQ(Level(), kTopLevel);
  EXPECT_FLOAT_EQ(CoinsController::Instance().TempCoins(), 1000.0f);
  EXPECT_EQ(panel->Lv->text, "LV.35");
  EXPECT_EQ(SimpleEvents(), (Strings{"Interstitial_levelup", "level35", "Interstitial_levelup",
                                     "rewardvideo_levelup"}));
}

// The badge is decided anew on each claim: 14 to 15 shows it, and 15 to 16 hides it again. Levels
// 25 and 35 do not bring it back.
TEST_F(MainScreen, TheNewWorldBadgeShowsOnReachingLevel15Only) {
  StartUpAndLoad();
  const auto claimFrom = [&](int level) {
    SetProgress(level, 1000);
    panel->LvUpClicks(1);
  };
  claimFrom(14);
  EXPECT_TRUE(BadgeShown(panel->WorldsButton));
  claimFrom(15);
  EXPECT_FALSE(BadgeShown(panel->WorldsButton));
  for (int level : {24, 34}) {
    claimFrom(level);
    EXPECT_FALSE(BadgeShown(panel->WorldsButton)) << "at " << level + 1;
  }
  // Sets the level back to 14 to light the badge once more, this time to check that opening the
  // worlds popup hides it.
  claimFrom(14);
  ASSERT_TRUE(BadgeShown(panel->WorldsButton));
  panel->OpenChangeScenariosPopup();
  EXPECT_FALSE(BadgeShown(panel->WorldsButton));
  EXPECT_TRUE(panel->WorldsPopup->activeSelf());
}

TEST_F(MainScreen, EveryPopupOpensWithTheFlagAndClosesClearingIt) {
  struct Case {
    const char* name;
    void (MainPanel::*open)();
    void (MainPanel::*close)();
    // Pointers to members let one loop run each popup's own open and close method and look at the
    // matching field, so a method that touches the wrong popup is caught.
    Ref<GameObject> MainPanel::*popup;
  };
  const Case cases[] = {
      {"venue", &MainPanel::OpenVenueStandsPopUp, &MainPanel::CloseVenueStandsPopUp,
       &MainPanel::venueStandsPopUp},
      {"upgrade", &MainPanel::OpenUpgradePopup, &MainPanel::CloseUpgradePopup,
       &MainPanel::UpgradePopup},
      {"world", &MainPanel::OpenChangeScenariosPopup, &MainPanel::CloseChangeScenariosPopup,
       &MainPanel::WorldsPopup},
      {"settings", &MainPanel::OpenSettingPopup, &MainPanel::CloseSettingPopup,
       &MainPanel::SettingPopup},
      {"exit", &MainPanel::OpenExitPopup, &MainPanel::CloseExitPopup, &MainPanel::ExitPopup},
      {"garbage", &MainPanel::OpenNewGarbagePopup, &MainPanel::CloseNewGarbagePopup,
       &MainPanel::NewGarbagePopup},
      {"offline", &MainPanel::OpenOfflineRewardPopup, &MainPanel::CloseOfflineRewardPopup,
       &MainPanel::OfflineRewardWindow},
  };
  MainPanel& screen = *panel;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (screen.*c.open)();
    EXPECT_TRUE(MainPanel::IsCurrentPanel());
    EXPECT_TRUE((screen.*c.popup)->activeSelf());
    (screen.*c.close)();
    EXPECT_FALSE(MainPanel::IsCurrentPanel());
    EXPECT_FALSE((screen.*c.popup)->activeSelf());
  }

  // One flag for all: closing either of two open popups clears it.
  panel->OpenSettingPopup();
  panel->OpenNewGarbagePopup();
  panel->CloseNewGarbagePopup();
  EXPECT_FALSE(MainPanel::IsCurrentPanel());
  EXPECT_TRUE(panel->SettingPopup->activeSelf());
}

// With settings open, the back key must not put the exit question on top. After closing, the same
// key opens it, and the exit popup itself then counts as the open one.
TEST_F(MainScreen, TheBackKeyAsksToQuitOnlyWhileNoPopupIsOpen) {
  panel->OpenSettingPopup();
  PressBack();
  EXPECT_FALSE(panel->ExitPopup->activeSelf());

  panel->CloseSettingPopup();
  PressBack();
  EXPECT_TRUE(panel->ExitPopup->activeSelf());
  EXPECT_TRUE(MainPanel::IsCurrentPanel());
}

TEST_F(MainScreen, QuittingAsksTheAppToEndAndStoresTheTimeOfLeaving) {
  // The clock is frozen so that the stored text can be compared exactly, including the leading
  // zeros of month, day and hour.
  platform::Clock::Freeze(platform::DateTime::FromCivil(2026, 4, 1, 8, 30, 15));
  panel->QuitGame();
  EXPECT_TRUE(platform::Application::quitRequested());
  EXPECT_EQ(PlayerPrefs::GetString(StoreKeys::OfflineRewardDataTime), "2026-04-01 08:30:15");
}

TEST_F(MainScreen, TheMinuteRewardActionStartsAVideoForTheMinuteReward) {
  StartUpAndLoad();
  panel->OnPlayAd();
  ASSERT_TRUE(network.showing().has_value());
  EXPECT_EQ(VessaHelper::watchVideoType(), WatchVideoType::MinuteReward);
}

// A decoration manager of world 1 holding the given levels.
class DecorationIndicator : public MainScreen {
 protected:
  DecorationIndicator() {
    auto& manager = scene->CreateObject("Decorations").AddComponent<CityOrnamentsManager>();
    manager.scenesType = WorldId::World_1;
  }

  // The badge is worked out during a frame, so the levels and the balance are written first and
  // one frame is run before Shown is asked.
  void Hold(int busLv, int streetlampLv, float coins) {
    PlayerPrefs::SetInt("bus_World_1", busLv);
    PlayerPrefs::SetInt("streetlamp_World_1", streetlampLv);
    CoinsController::Instance().Coins(coins);
    Frame();
  }

  bool Shown() const { return BadgeShown(panel->OrnamentalBtn); }
};

// A balance equal to the price is enough here. At bus 2 and streetlamp 3 the prices are 200 and
// 350: 200 shows the badge, 199 does not. A decoration at level 5 no longer counts, so with the
// bus complete the streetlamp's 150 decides.
TEST_F(DecorationIndicator, ShowsWhileADecorationBelowItsTopLevelIsAffordable) {
  struct Case {
    int bus;
    int streetlamp;
    float coins;
    bool shown;
  };
  const Case cases[] = {
      {5, 5, 1e9f, false},                // both complete
      {2, 3, BusPrice(2), true},          // the bus only, at exactly its price
      {2, 3, BusPrice(2) - 1, false},     // neither
      {2, 3, StreetlampPrice(3), true},   // both
      {5, 1, StreetlampPrice(1), true},   // the streetlamp, the bus being complete
      {1, 5, BusPrice(1) - 0.5f, false},  // short of the bus
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("bus " + std::to_string(c.bus) + ", streetlamp " + std::to_string(c.streetlamp) +
                 ", coins " + std::to_string(c.coins));
    Hold(c.bus, c.streetlamp, c.coins);
    EXPECT_EQ(Shown(), c.shown);
  }
}

// Opening hides the badge without changing levels or coins. The condition still holds, so the next
// frame shows it again.
TEST_F(DecorationIndicator, OpeningTheShopHidesItUntilTheNextFrame) {
  Hold(1, 1, BusPrice(1));
  ASSERT_TRUE(Shown());
  panel->OpenVenueStandsPopUp();
  EXPECT_FALSE(Shown());
  Frame();
  EXPECT_TRUE(Shown());
}

// Closing the shop runs the waiting handlers and then drops them. Two handlers give a count of 2,
// the list is empty, and a second opening and closing leaves the count at 2.
TEST_F(DecorationIndicator, ClosingTheShopPlaysThePendingUpgradeEffectsOnce) {
  CityOrnamentsManager& manager = *CityOrnamentsManager::Instances();
  int played = 0;
  manager.OrnamentalPlayParticleEvent.Add([&] { ++played; });
  manager.OrnamentalPlayParticleEvent.Add([&] { ++played; });
  panel->OpenVenueStandsPopUp();
  panel->CloseVenueStandsPopUp();
  EXPECT_EQ(played, 2);
  EXPECT_EQ(manager.OrnamentalPlayParticleEvent.size(), 0u);
  panel->OpenVenueStandsPopUp();
  panel->CloseVenueStandsPopUp();
  EXPECT_EQ(played, 2);
}

// The city's boost clock and the vibrator.
class SpeedBurst : public MainScreen {
 protected:
  SpeedBurst() {
    scene->CreateObject("Haptics").AddComponent<AndroidHapticFeedback>();
    boost = &scene->CreateObject("CityBoost").AddComponent<CityTimeCountDown>();
  }

  // Each comparison adds 0 or 1. The calls are counted over the device's whole log, so a silent
  // second boost shows as a count that stays at 1.
  int Vibrations() const {
    int count = 0;
    for (const auto& call : device.calls()) count += call.member == "vibrate";
    return count;
  }

  platform::SimulatedAndroid& device = platform::SimulatedAndroid::Current();
  CityTimeCountDown* boost = nullptr;
};

// Vibration depends on the stored setting, while the boost starts either way. A true Off is how
// the test sees that the boost was switched on.
TEST_F(SpeedBurst, VibratesWhenSwitchedOnAndAlwaysSpeedsTheCityUp) {
  panel->AllCarsSpeedOpen();
  EXPECT_EQ(Vibrations(), 1);
  EXPECT_TRUE(boost->Off);

  PlayerPrefs::SetString(StoreKeys::IsVibrationOnOff, "off");
  // Cleared by hand, since the first call left it true and the second check would otherwise pass
  // without any effect.
  boost->Off = false;
  panel->AllCarsSpeedOpen();
  EXPECT_EQ(Vibrations(), 1);
  EXPECT_TRUE(boost->Off);
}

}  // namespace
