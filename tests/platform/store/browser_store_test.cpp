/*
 * Drives BrowserStore against a FakeSaveSlot whose text, write count and refusal flags the tests
 * set and read directly. Values go in through Set, reach the slot as JSON text on Commit, and are
 * read back by a second store built on the same slot. The slot outlives the stores of a test, so
 * it stands for the storage that survives a restart. Damaged, partly unusable and refusing storage
 * is set up on the slot, and the outcome is read from the store's notices, keeping() and the
 * logged error lines.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/device/Log.h"
#include "platform/store/BrowserStore.h"
#include "support/FakeSaveSlot.h"
#include "support/LogLines.h"

namespace {

using platform::BrowserStore;
using platform::StoredValue;

using FakeSlot = FakeSaveSlot;

class BrowserStoreTest : public testing::Test {
 protected:
  // The log is shared by the whole process, so lines left by an earlier test would otherwise be
  // counted by ErrorLines here.
  BrowserStoreTest() { platform::Log::Clear(); }
  FakeSlot slot;
};

struct RoundTripCase {
  const char* name;
  StoredValue value;
};

class BrowserStoreRoundTrip : public BrowserStoreTest,
                              public testing::WithParamInterface<RoundTripCase> {};

TEST_P(BrowserStoreRoundTrip, ReopenedStorageGivesTheSameValueOfTheSameKind) {
  {
    // The scope ends this store before the next one opens, so only the slot's text can carry the
    // value across.
    BrowserStore store(slot);
    store.Set("key", GetParam().value);
    store.Commit();
  }
  BrowserStore reopened(slot);
  const std::optional<StoredValue> read = reopened.Get("key");
  ASSERT_TRUE(read);
  // The kind is checked apart from the value: 5.0f and 5 are the same number, but a float that
  // came back as an int would change what the game reads.
  ASSERT_EQ(read->index(), GetParam().value.index()) << *slot.text;
  // Bits are compared because == calls NaN unequal to itself and cannot tell -0.0f from 0.0f.
  if (const float* f = std::get_if<float>(&*read)) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*f),
              std::bit_cast<std::uint32_t>(std::get<float>(GetParam().value)))
        << *slot.text;
  } else {
    EXPECT_EQ(*read, GetParam().value);
  }
  EXPECT_TRUE(reopened.notices().empty());
}

// WholeFloat and Int form a pair that differs in kind alone. Infinity and NaN have no JSON number,
// and TextLikeJson breaks if quotes or line ends are not escaped.
INSTANTIATE_TEST_SUITE_P(
    Values, BrowserStoreRoundTrip,
    testing::Values(RoundTripCase{"WholeFloat", 5.0f}, RoundTripCase{"Int", 5},
                    RoundTripCase{"NegativeInt", std::numeric_limits<std::int32_t>::min()},
                    RoundTripCase{"SmallFloat", 1e-30f}, RoundTripCase{"NegativeZero", -0.0f},
                    RoundTripCase{"Infinity", std::numeric_limits<float>::infinity()},
                    RoundTripCase{"NaN", std::numeric_limits<float>::quiet_NaN()},
                    RoundTripCase{"Text", std::string("2026-03-05 14:07:09")},
                    RoundTripCase{"TextLikeJson", std::string("{\"a\":1}\n\"")},
                    RoundTripCase{"EmptyText", std::string()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowserStoreTest, CommitWritesOnceAFrameAndOnlyWhenSomethingChanged) {
  BrowserStore store(slot);
  // The count starts here, so a write made while opening does not matter.
  const int opened = slot.writes;
  store.Set("coins", 10.0f);
  store.Set("level", 2);
  store.Commit();
  EXPECT_EQ(slot.writes, opened + 1) << "one write holds both changes";
  // The new name gives the first of the two commits something to write; the second finds nothing
  // pending, so the total rises by one only.
  store.Set("coins", 10.0f);
  store.SetString("name", "x");
  store.SetString("name", "x");
  store.Commit();
  store.Commit();
  EXPECT_EQ(slot.writes, opened + 2);
}

TEST_F(BrowserStoreTest, ADamagedSaveIsKeptAsideAndANewGameStartsWithANotice) {
  slot.text = "{\"coins\": 12.5,";  // cut off mid-write by another program
  // Opening alone does the whole recovery, before any Set or Commit.
  BrowserStore store(slot);
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_EQ(slot.aside, "{\"coins\": 12.5,");
  ASSERT_EQ(store.notices().size(), 1u);
  EXPECT_NE(store.notices()[0].find("citysweep.damaged-1"), std::string::npos);
  EXPECT_EQ(testing_support::ErrorLines().size(), 1u);
  EXPECT_EQ(*slot.text, "{}") << "the damaged text is replaced once it is kept";
}

TEST_F(BrowserStoreTest, ValuesOfAnotherKindReadAsAbsentAndTheRestIsKept) {
  // 3.5 reads as a float and 4 as an int. 4294967296 is 2^32, too large for a 32-bit int, so it
  // counts as unusable like the flag and the list.
  slot.text = R"({"coins": 3.5, "flag": true, "list": [1], "none": null, "big": 4294967296,
                  "lv": 4, "odd": {"float": "huge"}})";
  BrowserStore store(slot);
  EXPECT_EQ(store.Get("coins"), StoredValue(3.5f));
  EXPECT_EQ(store.Get("lv"), StoredValue(4));
  for (const char* key : {"flag", "list", "none", "big", "odd"})
    EXPECT_FALSE(store.HasKey(key)) << key;
  // One notice names all five keys, so the player is not shown a message for each.
  ASSERT_EQ(store.notices().size(), 1u);
  for (const char* key : {"flag", "list", "none", "big", "odd"}) {
    EXPECT_NE(store.notices()[0].find(key), std::string::npos) << key;
  }
  // This text parses as a whole, so it is not treated as damaged and nothing is set aside.
  EXPECT_FALSE(slot.aside);
}

struct RefusalCase {
  const char* name;
  bool reads;
  bool writes;
};

class BrowserStoreRefused : public BrowserStoreTest,
                            public testing::WithParamInterface<RefusalCase> {};

TEST_P(BrowserStoreRefused, TheGamePlaysOnInMemoryAndTellsThePlayerOnce) {
  slot.text = R"({"lv": 3})";
  // The flags must be set before the store is built, since the refusal has to show on opening,
  // without a Commit.
  slot.refuseReads = GetParam().reads;
  slot.refuseWrites = GetParam().writes;
  BrowserStore store(slot);
  EXPECT_FALSE(store.keeping());
  ASSERT_EQ(store.notices().size(), 1u);
  EXPECT_NE(store.notices()[0].find("progress will not be kept"), std::string::npos);
  store.Set("lv", 4);
  store.Commit();
  store.Set("lv", 5);
  store.Commit();
  EXPECT_EQ(store.Get("lv"), StoredValue(5));
  EXPECT_LE(testing_support::ErrorLines().size(), 1u) << "said once, not every frame";
  EXPECT_EQ(*slot.text, R"({"lv": 3})") << "nothing already saved is lost";
}

INSTANTIATE_TEST_SUITE_P(Storage, BrowserStoreRefused,
                         testing::Values(RefusalCase{"Full", false, true},
                                         RefusalCase{"Disabled", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowserStoreTest, AStorageThatFillsUpLaterKeepsTheChangesPendingUntilItTakesThem) {
  BrowserStore store(slot);
  // Refusal starts after a normal opening, so Commit is the first to meet it.
  slot.refuseWrites = true;
  store.Set("lv", 7);
  store.Commit();
  EXPECT_FALSE(store.keeping());
  EXPECT_TRUE(store.commitFailure().has_value()) << "the window's notice watches this";
  ASSERT_EQ(store.notices().size(), 1u);
  EXPECT_NE(store.notices()[0].find("progress will not be kept"), std::string::npos);
  slot.refuseWrites = false;
  // Nothing is set in between, so this commit can only save the 7 if the failed one left it
  // pending.
  store.Commit();
  EXPECT_TRUE(store.keeping());
  EXPECT_FALSE(store.commitFailure().has_value());
  BrowserStore reopened(slot);
  EXPECT_EQ(reopened.Get("lv"), StoredValue(7));
}

}  // namespace
