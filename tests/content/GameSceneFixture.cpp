/*
 * Sets up the real game scene for content tests and gives them lookups and expected values. Levels
 * go into PlayerPrefs first, Build creates the scene, and the getters then read the live
 * singletons and tables, so they need a built scene.
 */
#include "content/GameSceneFixture.h"

#include <stdexcept>

#include "city/CityOrnamentsManager.h"
#include "content/GameScene.h"
#include "core/PlayerProgress.h"
#include "core/StoreKeys.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/DataController.h"

namespace content_testing {

GameSceneTest::GameSceneTest() {
  platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
}

void GameSceneTest::StoreLevels(int tools, int speed, int garbage) {
  using StoreKeys::WorldKey;
  platform::PlayerPrefs::SetInt(WorldKey(StoreKeys::ToolsLvPrefix, "World_1"), tools);
  platform::PlayerPrefs::SetInt(WorldKey(StoreKeys::SpeedLvPrefix, "World_1"), speed);
  platform::PlayerPrefs::SetInt(WorldKey(StoreKeys::GarbageLvPrefix, "World_1"), garbage);
}

void GameSceneTest::Build() {
  content::BuildGameScene(*scene);
}

void GameSceneTest::Seconds(float seconds) {
  RunSeconds(seconds, kStep);
}

// Throws instead of returning null, so a wrong name ends the test with that name in the message.
platform::GameObject& GameSceneTest::Object(const std::string& name) const {
  platform::GameObject* found = scene->Find(name);
  if (!found) throw std::runtime_error("no active object \"" + name + "\"");
  return *found;
}

CityObjTools& GameSceneTest::City() {
  CityObjTools* city = CityObjTools::Instances();
  if (!city) throw std::runtime_error("no city is shown");
  return *city;
}

// Adds the upgraded speed, the temporary speed and the streetlamp row's share. The sum is read
// afresh on each call, so a value kept across a boost or an upgrade goes stale.
float GameSceneTest::ScrollPerFrame() {
  const DataController& tables = DataController::Instance();
  const int lamp = CityOrnamentsManager::Current().GetCurrentItemsLv(Ornamental::streetlamp);
  return PlayerProgress::Instance().CitySpeed() + CityObjTools::TempCitySpeed() +
         tables.StreetlampDataList.at(lamp).LvPSIncome;
}

// The price before any doubling; tests of the double income multiply it themselves.
float GameSceneTest::ToolValue() {
  const int tools = PlayerProgress::Instance().ToolsLevel();
  return DataController::Instance().ToolsDataList.at(tools).BasePrice;
}

}  // namespace content_testing
