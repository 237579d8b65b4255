/*
 * Checks what the game makes of a save file that holds a value of the wrong kind under a key. Each
 * row of the case table gives a key, the value planted in the file, the game function that reads
 * it, the expected result and the expected warning. The one parameterised test plants the value in
 * a real SQLite file, puts that file behind PlayerPrefs, reads twice, and then opens the file
 * again to compare what it holds.
 */
#include "core/StoredValues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "core/StoreKeys.h"
#include "core/TimerSpans.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqliteStore.h"
#include "support/Fresh.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

namespace {

using platform::PlayerPrefs;
using platform::StoredValue;

// A save file that another version or program wrote with a value of another
// kind than the game's under one key, opened as the game opens it.
class ValueOfAnotherKind : public testing_support::Fresh {
 protected:
  // The temporary store that writes the value is destroyed at the end of its statement, so the
  // file is closed before PlayerPrefs gets a store of its own on it.
  void Open(const std::string& key, const StoredValue& value) {
    platform::SqliteStore(save).Set(key, value);
    PlayerPrefs::Use(std::make_unique<platform::SqliteStore>(save));
  }

  // What the file holds under `key` once the game has let it go.
  std::optional<StoredValue> Kept(const std::string& key) {
    // PlayerPrefs has to swap to another store first, so that the value below is read from the
    // file by a fresh store.
    PlayerPrefs::Use(std::make_unique<platform::MemoryStore>());
    return platform::SqliteStore(save).Get(key);
  }

  // Must stay above save, whose initialiser uses it: members are built in declaration order.
  testing_support::TempDir folder;
  std::filesystem::path save = folder / "city.db";
};

struct Case {
  const char* name;
  const char* key;
  StoredValue stored;
  std::function<StoredValue()> read;  // through the game's own reading
  // Written in the kind the game reads: 22 for a level stored as 22.0f, 1500.0f for coins stored
  // as an int.
  StoredValue expected;
  const char* warning;  // empty when the value reads without a word
};

StoredValue PlayerLevel() {
  return PlayerProgress::Instance().PlayerLevel();
}
StoredValue ToolsLevel() {
  return PlayerProgress::Instance().ToolsLevel();
}
StoredValue Coins() {
  return CoinsController::Instance().Coins();
}
StoredValue Accumulator() {
  return CoinsController::Instance().TempCoins();
}
StoredValue World() {
  return StoreKeys::CurrentWorld();
}
StoredValue LeaveTime() {
  return TimerSpans::Instances().GetDateTime(StoreKeys::OfflineRewardDataTime).Format();
}

const std::vector<Case> kCases = {
    {"WholeFloatLevel", "CurrentLv", 22.0f, PlayerLevel, 22, ""},
    {"FractionLevel", "CurrentLv", 22.5f, PlayerLevel, 22,
     "Stored value CurrentLv = 22.5 is unfit; read as 22"},
    {"TextLevel", "CurrentLv", std::string("22"), PlayerLevel, 22,
     "Stored value CurrentLv = \"22\" is unfit; read as 22"},
    {"WordLevel", "CurrentLv", std::string("high"), PlayerLevel, 1,
     "Stored value CurrentLv = \"high\" is unfit; read as 1"},
    {"FractionToolsLevel", "m_iToolsLv_World_1", 7.75f, ToolsLevel, 7,
     "Stored value m_iToolsLv_World_1 = 7.75 is unfit; read as 7"},
    {"IntCoins", "currentCoins_World_1", std::int32_t{1500}, Coins, 1500.0f, ""},
    {"TextCoins", "currentCoins_World_1", std::string("1500.5"), Coins, 1500.5f,
     "Stored value currentCoins_World_1 = \"1500.5\" is unfit; read as 1500.5"},
    {"WordCoins", "currentCoins_World_1", std::string("lots"), Coins, 0.0f,
     "Stored value currentCoins_World_1 = \"lots\" is unfit; read as 0"},
    {"IntAccumulator", "percent", std::int32_t{40}, Accumulator, 40.0f, ""},
    {"NumberWorld", "SecenesType", std::int32_t{2}, World, std::string("World_1"),
     "Stored value SecenesType = 2 is unfit; read as \"World_1\""},
    {"NumberLeaveTime", "OfflineRewardDataTime", 5.0f, LeaveTime,
     std::string("2026-03-05 14:07:09"),
     "Stored value OfflineRewardDataTime = 5 is unfit; read as \"2026-03-05 14:07:09\""},
};

class EachKind : public ValueOfAnotherKind, public testing::WithParamInterface<Case> {};

TEST_P(EachKind, ReadsSoundlyWithOneWarningAndStaysStored) {
  const Case& c = GetParam();
  Open(c.key, c.stored);
  EXPECT_EQ(c.read(), c.expected);
  EXPECT_EQ(c.read(), c.expected) << "read again";
  const std::string about = std::string("Stored value ") + c.key + " = ";
  if (*c.warning) {
    EXPECT_EQ(testing_support::LinesReading(c.warning), 1) << c.warning;
  }
  // Counts across both reads, so a second warning from the repeated read would fail here, as would
  // one worded differently from the expected text.
  EXPECT_EQ(testing_support::LinesContaining(about), *c.warning ? 1 : 0);
  EXPECT_EQ(Kept(c.key), c.stored) << "nothing is written over it by reading";
}

// The row's name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Saves, EachKind, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
