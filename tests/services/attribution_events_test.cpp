/*
 * Checks the rich analytics events sent for milestones: which ad counts and minutes of play
 * trigger one, and with what name, key and value. Ad counts are raised directly through
 * Vessa_AFEventCounts or by showing ads, and play time by running frames. The events are reduced
 * to name and entries and compared as one ordered list, so a surplus event fails just as a missing
 * one does. The counters behind them are kept in PlayerPrefs, which lets a test begin in the
 * middle of a count.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/StoreKeys.h"
#include "platform/store/PlayerPrefs.h"
#include "support/FacadeScene.h"

namespace {

using platform::AnalyticsRecord;
using platform::PlayerPrefs;
using testing_support::FacadeScene;

using Entries = std::map<std::string, std::string>;

// The part of a record that is compared. The map sorts its keys, so the order in which entries
// were added plays no role.
struct Sent {
  std::string name;
  Entries entries;
};

std::vector<Sent> NamesAndEntries(const std::vector<AnalyticsRecord>& records) {
  std::vector<Sent> sent;
  for (const auto& record : records) sent.push_back({record.name, record.values});
  return sent;
}

void ExpectSent(const std::vector<AnalyticsRecord>& records, const std::vector<Sent>& expected) {
  const std::vector<Sent> sent = NamesAndEntries(records);
  // A different size ends this helper before the loop can index past the shorter list. It ends the
  // helper alone: the calling test goes on.
  ASSERT_EQ(sent.size(), expected.size());
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].name, expected[i].name) << "event " << i;
    EXPECT_EQ(sent[i].entries, expected[i].entries) << "event " << i;
  }
}

using Milestones = FacadeScene;

TEST_F(Milestones, AdCountsSendTheirMilestonesAtThreeFiveSevenAndNineOnly) {
  struct Case {
    const char* kind;
    bool interstitial;
    const char* counter;
    std::vector<Sent> expected;
  };
  // The four interstitial events share one name and differ in their entry, while the video events
  // carry the count in the name as well.
  const std::vector<Case> cases{
      {"interstitial",
       true,
       StoreKeys::EventPopAdCount,
       {{"interstitial_ad_3", {{"用户看3个插屏", "3"}}},
        {"interstitial_ad_3", {{"用户看5个插屏", "5"}}},
        {"interstitial_ad_3", {{"用户看7个插屏", "7"}}},
        {"interstitial_ad_3", {{"用户看9个插屏", "9"}}}}},
      {"rewarded video",
       false,
       StoreKeys::EventVideoPopAdCount,
       {{"reward_ad_3", {{"用户看3个激励视频", "3"}}},
        {"reward_ad_5", {{"用户看5个激励视频", "5"}}},
        {"reward_ad_7", {{"用户看7个激励视频", "7"}}},
        {"reward_ad_9", {{"用户看9个激励视频", "9"}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Both cases write to the same analytics log, so each one counts from where it found the log.
    const std::size_t before = RichEvents().size();
    for (int shown = 1; shown <= 12; ++shown) {
      VessaHelper::Vessa_AFEventCounts(c.interstitial);
      const std::size_t sent = RichEvents().size() - before;
      // Nothing for the 1st, 2nd, 4th, ... and nothing from the 10th on.
      const std::size_t due = shown < 3 ? 0 : std::min((shown - 1) / 2, 4);
      // For example, after ad 5 the formula gives (5 - 1) / 2 = 2 events, after ad 9 it gives 4,
      // and after ad 12 the 5 is capped to 4.
      EXPECT_EQ(sent, due) << "after ad " << shown;
    }
    EXPECT_EQ(PlayerPrefs::GetInt(c.counter), 12);
    const std::vector<AnalyticsRecord> all = RichEvents();
    ExpectSent({all.begin() + static_cast<std::ptrdiff_t>(before), all.end()}, c.expected);
  }
  EXPECT_EQ(VessaHelper::PopAdCount(), 12);
  EXPECT_EQ(VessaHelper::VideoPopAdCount(), 12);
}

TEST_F(Milestones, TheThirdInterstitialShownSendsItsEventWithTheUtf8Entry) {
  StartUpAndLoad();
  for (int shown = 0; shown < 3; ++shown) {
    ASSERT_TRUE(network.IsInterstitialReady()) << "interstitial " << shown + 1;
    VessaHelper::Vessa_PopAD();
    // Waits out the showing and then the loading of its replacement, so the next round finds an ad
    // ready.
    Seconds(network.settings().interstitialSeconds + kStep + network.settings().loadSeconds);
  }
  ExpectSent(RichEvents(), {{"interstitial_ad_3", {{"用户看3个插屏", "3"}}}});
  // The entry key's bytes as UTF-8: 用户看 3 个插屏.
  const std::string key = RichEvents()[0].values.begin()->first;
  // The literal is split around the 3 because a hex escape takes in all hex digits that follow it:
  // joined up, \x8B3 would be read as a single escape.
  EXPECT_EQ(key,
            "\xE7\x94\xA8\xE6\x88\xB7\xE7\x9C\x8B"
            "3"
            "\xE4\xB8\xAA\xE6\x8F\x92\xE5\xB1\x8F");
}

TEST_F(Milestones, TheVideoCountCarriesOnAcrossRestarts) {
  // Two videos counted in an earlier run. One more makes 3 and sends the event; a count that began
  // again at 0 would reach 1 and send nothing.
  PlayerPrefs::SetInt(StoreKeys::EventVideoPopAdCount, 2);
  StartUpAndLoad();
  ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::MinuteReward));
  ExpectSent(RichEvents(), {{"reward_ad_3", {{"用户看3个激励视频", "3"}}}});
  EXPECT_EQ(VessaHelper::VideoPopAdCount(), 3);
}

using PlayTime = FacadeScene;

TEST_F(PlayTime, MinuteThreeIsSentOnceOnThe181stTick) {
  Run(179, 1.0f);  // the fixture's quarter-second start frame made no tick
  EXPECT_EQ(VessaHelper::GameTime(), 179);
  Run(1, 1.0f);
  EXPECT_TRUE(RichEvents().empty());
  // After 180 ticks the stored minute is still 2; the next tick raises it to 3 and sends the
  // event. The default of -1 would give away a missing key.
  EXPECT_EQ(PlayerPrefs::GetFloat(StoreKeys::EventStatisticsTimer, -1), 2.0f);
  Run(1, 1.0f);
  ExpectSent(RichEvents(), {{"usetime_3", {{"用户时长3分钟", "usetime_3"}}}});
  EXPECT_EQ(PlayerPrefs::GetFloat(StoreKeys::EventStatisticsTimer, -1), 3.0f);
  // Ticks 182 to 240 fall within the same minute and must not repeat the event.
  Run(59, 1.0f);
  EXPECT_EQ(RichEvents().size(), 1u);
}

TEST_F(PlayTime, OddMinutesThreeToTwentyThreeAreSentInOrderAndNothingElse) {
  // This makes 1800 ticks. Minute m arrives on tick 60 * m + 1, so minute 29 comes on tick 1741
  // and minute 30 would need tick 1801, which is why 29 is the value stored at the end.
  Run(30 * 60, 1.0f);
  std::vector<Sent> expected;
  for (int m = 3; m <= 23; m += 2) {
    const std::string n = std::to_string(m);
    expected.push_back({"usetime_" + n, {{"用户时长" + n + "分钟", "usetime_" + n}}});
  }
  ExpectSent(RichEvents(), expected);
  EXPECT_EQ(PlayerPrefs::GetFloat(StoreKeys::EventStatisticsTimer), 29.0f);
}

TEST_F(PlayTime, TheTickDropsTheTimeBeyondASecondAndPausesWithItsObject) {
  Run(10, 0.6f);  // a tick every second frame: 1.2 s counts as one
  // Ten frames of 0.6 s are six seconds, yet the count is 5, because each tick throws away what
  // goes beyond its second.
  EXPECT_EQ(VessaHelper::GameTime(), 5);
  helper->gameObject().SetActive(false);
  Run(10, 1.0f);
  EXPECT_EQ(VessaHelper::GameTime(), 5);
  helper->gameObject().SetActive(true);
  Run(1, 1.0f);
  EXPECT_EQ(VessaHelper::GameTime(), 6);
}

}  // namespace
