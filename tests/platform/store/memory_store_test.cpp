#include "platform/store/MemoryStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::MemoryStore;
using platform::StoredValue;

// Reads go through the places of the keys read last; these are the ways a
// remembered place could go wrong.
TEST(MemoryStoreReads, FollowTheKeyTextNotItsAddress) {
  MemoryStore store;
  store.Set("first key, longer than a short string", 1);
  store.Set("other key, longer than a short strin", 2);
  std::string key = "first key, longer than a short string";
  ASSERT_NE(store.Find(key), nullptr);
  EXPECT_EQ(*store.Find(key), StoredValue(1));

  store.Set(key, 5);
  EXPECT_EQ(*store.Find(key), StoredValue(5)) << "a value written since is seen";

  const char* where = key.data();
  key.assign("other key, longer than a short strin");
  ASSERT_EQ(key.data(), where) << "the same buffer holds another key";
  EXPECT_EQ(*store.Find(key), StoredValue(2));
  key.assign("no such key, longer than a short str");
  EXPECT_EQ(store.Find(key), nullptr);

  for (int i = 0; i < 1000; ++i) store.Set("filler " + std::to_string(i), i);
  EXPECT_EQ(*store.Find("first key, longer than a short string"), StoredValue(5))
      << "after the map has grown";
  EXPECT_EQ(*store.Find("filler 999"), StoredValue(999));
}

TEST(MemoryStoreReads, ManyKeysReadInTurnGiveTheirOwnValues) {
  MemoryStore store;
  std::vector<std::string> keys;
  for (int i = 0; i < 300; ++i) {
    keys.push_back("key number " + std::to_string(i) + ", longer than a short string");
  }
  for (int i = 0; i < 300; ++i) store.Set(keys[i], i);
  // Forwards, backwards and in strides, so that keys sharing a place meet in
  // every order; each read follows a write to the key before it.
  const int strides[] = {1, -1, 7, 13};
  for (int round = 0; round < 4; ++round) {
    for (int n = 0; n < 300; ++n) {
      const int i = ((n * strides[round]) % 300 + 300) % 300;
      ASSERT_NE(store.Find(keys[i]), nullptr);
      EXPECT_EQ(*store.Find(keys[i]), StoredValue(i + round * 1000)) << keys[i];
      store.Set(keys[i], i + (round + 1) * 1000);
    }
  }
}

TEST(MemoryStoreReads, ACopyReadsItsOwnValues) {
  MemoryStore store;
  const std::string key = "a key read before the copy is made";
  store.Set(key, 1);
  ASSERT_EQ(*store.Find(key), StoredValue(1));
  MemoryStore copy = store;
  copy.Set(key, 2);
  EXPECT_EQ(*copy.Find(key), StoredValue(2));
  EXPECT_EQ(*store.Find(key), StoredValue(1));
  copy = store;
  EXPECT_EQ(*copy.Find(key), StoredValue(1));
  store.Set(key, 3);
  EXPECT_EQ(*copy.Find(key), StoredValue(1)) << "the assigned copy reads its own map";
}

// A text written over a text takes its place, whatever its length; over
// another kind it replaces that kind, as Set does.
TEST(MemoryStoreText, ReadsAsTheLastTextWritten) {
  MemoryStore store;
  const std::string key = "OfflineRewardDataTime";
  for (const std::string text : {"2026-06-01 10:00:00", "short",
                                 "a text longer than the one it replaces, much longer", ""}) {
    store.SetString(key, text);
    ASSERT_NE(store.Find(key), nullptr);
    EXPECT_EQ(*store.Find(key), StoredValue(text));
  }
  store.Set("CurrentLv", 3);
  store.SetString("CurrentLv", "World_2");
  EXPECT_EQ(*store.Find("CurrentLv"), StoredValue(std::string("World_2"))) << "over an int";
}

}  // namespace
