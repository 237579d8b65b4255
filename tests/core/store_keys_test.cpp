/*
 * Pins the exact text of the store keys, since saved values can be found again only under the same
 * spelling. Some keys join a kind and a world passed in, others join a prefix and the world
 * currently stored. The repeated lookups check that an earlier answer is never returned for a
 * different prefix or world.
 */
#include "core/StoreKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/PlayerPrefs.h"
#include "support/Fresh.h"

namespace {

using platform::PlayerPrefs;

using StoreKeysTest = testing_support::Fresh;

TEST_F(StoreKeysTest, KindAndWorldKeysNameBoth) {
  struct Case {
    Ornamental kind;
    WorldId world;
    std::string key;
  };
  const std::vector<Case> cases = {
      {Ornamental::streetlamp, WorldId::World_1, "streetlamp_World_1"},
      {Ornamental::bus, WorldId::World_4, "bus_World_4"},
      {Ornamental::none, WorldId::World_2, "none_World_2"},
      {Ornamental::bus, WorldId::None, "bus_None"},
      // Values outside the named ones read as their "none".
      {static_cast<Ornamental>(9), WorldId::World_3, "none_World_3"},
      {Ornamental::streetlamp, static_cast<WorldId>(-2), "streetlamp_None"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StoreKeys::DecorationLevelKey(c.kind, c.world), c.key);
    // The second call must match the first, whether the key is built again or kept from before.
    EXPECT_EQ(StoreKeys::DecorationLevelKey(c.kind, c.world), c.key) << "asked again";
  }
  EXPECT_EQ(StoreKeys::VenueLevelKey(venueType::character, WorldId::World_2), "character_World_2");
  EXPECT_EQ(StoreKeys::VenueLevelKey(static_cast<venueType>(5), WorldId::World_1), "none_World_1");
}

TEST_F(StoreKeysTest, PerWorldKeysFollowTheStoredWorld) {
  EXPECT_EQ(StoreKeys::WorldKey(StoreKeys::ToolsLvPrefix), "m_iToolsLv_World_1") << "none stored";
  PlayerPrefs::SetString(StoreKeys::WorldId, "World_3");
  EXPECT_EQ(StoreKeys::WorldKey(StoreKeys::ToolsLvPrefix), "m_iToolsLv_World_3");
  EXPECT_EQ(StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix), "currentCoins_World_3");
  EXPECT_EQ(StoreKeys::CurrentWorld(), "World_3");
  // The same prefix text from another buffer names the same key.
  const std::string copied = StoreKeys::SpeedLvPrefix;
  EXPECT_EQ(StoreKeys::WorldKey(copied.c_str()), "m_iSpeedLv_World_3");
  // The number replaces the stored World_3 text. It is not turned into World_2, and the earlier
  // world must not linger.
  PlayerPrefs::SetInt(StoreKeys::WorldId, 2);
  EXPECT_EQ(StoreKeys::WorldKey(StoreKeys::ToolsLvPrefix), "m_iToolsLv_World_1")
      << "a world stored as another kind reads as the default";
}

// Guards against recognising a prefix by its address alone: the pointer stays the same while the
// text changes, so such a lookup would return the speed key for the tools prefix.
TEST_F(StoreKeysTest, APrefixBufferHoldingAnotherPrefixNamesTheOther) {
  std::string prefix = StoreKeys::SpeedLvPrefix;
  EXPECT_EQ(StoreKeys::WorldKey(prefix.c_str()), "m_iSpeedLv_World_1");
  const char* where = prefix.c_str();
  prefix.assign(StoreKeys::ToolsLvPrefix);
  // The two prefixes are equally long, so assign can reuse the buffer. If the address did change,
  // the checks below would prove nothing, hence the assert.
  ASSERT_EQ(prefix.c_str(), where) << "the same buffer holds another prefix";
  EXPECT_EQ(StoreKeys::WorldKey(prefix.c_str()), "m_iToolsLv_World_1");
  // Now the world changes while pointer and text stay put, so the key must follow the store as
  // well.
  PlayerPrefs::SetString(StoreKeys::WorldId, "World_2");
  EXPECT_EQ(StoreKeys::WorldKey(prefix.c_str()), "m_iToolsLv_World_2");
  EXPECT_EQ(StoreKeys::WorldKey(StoreKeys::SpeedLvPrefix), "m_iSpeedLv_World_2");
}

}  // namespace
