/*
 * Checks that tables and other resources are fetched from the engine no more often than needed.
 * The tests compare Resources::loadCount() before and after a request made through
 * LocalModelManager or ResourcesManager. A found resource is remembered, while a path that found
 * nothing is asked for again.
 */
#include <gtest/gtest.h>

#include "platform/resources/Resources.h"
#include "support/Fresh.h"
#include "support/TableFiles.h"
#include "tables/LocalModelManager.h"
#include "tables/ResourcesManager.h"

namespace {

using platform::Resources;
using testing_support::InstallTable;

class RegistryTest : public testing_support::Fresh {};

TEST_F(RegistryTest, EachTableIsReadOnItsFirstAccessOnly) {
  InstallTable("LevelUpGarbageModel_Garbage", {{1, 1.0f, 8.0f}});
  LocalModelManager& registry = LocalModelManager::Instance();
  // Getting the registry itself must not read a table; the count moves with the first accessor
  // call.
  EXPECT_EQ(Resources::loadCount(), 0u);

  LevelUpGarbageModel_GarbageModel& first = registry.LevelUpGarbageModel_Garbage();
  EXPECT_EQ(Resources::loadCount(), 1u);
  LevelUpGarbageModel_GarbageModel& second = registry.LevelUpGarbageModel_Garbage();
  EXPECT_EQ(Resources::loadCount(), 1u);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.GetBeanById(1)->LvPice, 8.0f);

  // A different table costs its own load, and the count goes up although this test installs no
  // bytes for it.
  registry.LeevelBusUpgrades_Stands();
  EXPECT_EQ(Resources::loadCount(), 2u);
}

TEST_F(RegistryTest, ResourcesManagerAsksTheEngineOnceForAFoundResource) {
  Resources::AddBinary("ExcelData/A", {1, 2, 3});
  const auto first = ResourcesManager::Load<platform::BinaryAsset>("ExcelData/A");
  const auto second = ResourcesManager::Load<platform::BinaryAsset>("ExcelData/A");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(Resources::loadCount(), 1u);
}

TEST_F(RegistryTest, ResourcesManagerAsksAgainWhileAPathFindsNothing) {
  EXPECT_EQ(ResourcesManager::Load<platform::BinaryAsset>("ExcelData/Later"), nullptr);
  EXPECT_EQ(ResourcesManager::Load<platform::BinaryAsset>("ExcelData/Later"), nullptr);
  EXPECT_EQ(Resources::loadCount(), 2u);

  Resources::AddBinary("ExcelData/Later", {7});
  const auto found = ResourcesManager::Load<platform::BinaryAsset>("ExcelData/Later");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->bytes(), std::vector<std::uint8_t>{7});
  // Two misses and one hit make three loads; this fourth request is answered from what the third
  // one found.
  ResourcesManager::Load<platform::BinaryAsset>("ExcelData/Later");
  EXPECT_EQ(Resources::loadCount(), 3u);
}

TEST_F(RegistryTest, ResourcesManagerGivesNothingForAResourceOfAnotherKind) {
  Resources::AddTemplate("CoinsAnim/Number", {});
  EXPECT_EQ(ResourcesManager::Load<platform::BinaryAsset>("CoinsAnim/Number"), nullptr);
  EXPECT_NE(ResourcesManager::Load<platform::TemplateAsset>("CoinsAnim/Number"), nullptr);
  // Both requests together cost one load, so the null for the wrong kind must not spoil the later
  // request for the right kind.
  EXPECT_EQ(Resources::loadCount(), 1u);
}

}  // namespace
