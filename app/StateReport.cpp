#include "StateReport.h"

#include <ostream>

#include "core/CoinsController.h"
#include "core/MainPanelController.h"
#include "core/SharedTypes.h"
#include "core/StoreKeys.h"
#include "platform/Json.h"
#include "platform/store/PlayerPrefs.h"

using platform::PlayerPrefs;

StateReport StateReport::Capture(double seconds, long long frames,
                                 const platform::GameObject* interfaceRoot) {
  StateReport report;
  report.seconds = seconds;
  report.frames = frames;
  report.currentWorld = StoreKeys::CurrentWorld();
  for (SecenesType type :
       {SecenesType::World_1, SecenesType::World_2, SecenesType::World_3, SecenesType::World_4}) {
    World world;
    world.name = SecenesTypeName(type);
    world.coins =
        PlayerPrefs::GetFloat(StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix, world.name));
    world.coinsText = CoinsController::GetCoinUnitNumber(world.coins);
    world.toolsLevel =
        PlayerPrefs::GetInt(StoreKeys::WorldKey(StoreKeys::ToolsLvPrefix, world.name), 1);
    world.speedLevel =
        PlayerPrefs::GetInt(StoreKeys::WorldKey(StoreKeys::SpeedLvPrefix, world.name), 1);
    world.garbageLevel =
        PlayerPrefs::GetInt(StoreKeys::WorldKey(StoreKeys::GarbageLvPrefix, world.name), 1);
    report.worlds.push_back(world);
  }
  report.playerLevel = PlayerPrefs::GetInt(StoreKeys::CurrentLv, 1);
  report.levelUpAccumulator = PlayerPrefs::GetFloat(StoreKeys::Percent);
  if (const auto& offline = MainPanelController::Instance().m_iOfflineRewaed()) {
    report.offlineRewardId = offline->Id;
  }
  report.log = platform::Log::Lines();
  report.logDropped = platform::Log::Dropped();
  if (interfaceRoot) report.screen = ScreenReport::Capture(*interfaceRoot);
  return report;
}

void StateReport::WriteText(std::ostream& out) const {
  out << "simulated: " << seconds << " s in " << frames << " frames\n";
  out << "current world: " << currentWorld << '\n';
  for (const World& w : worlds) {
    out << w.name << ": coins " << w.coins << " (" << w.coinsText << "), tools " << w.toolsLevel
        << ", speed " << w.speedLevel << ", garbage " << w.garbageLevel << '\n';
  }
  out << "player level: " << playerLevel << '\n';
  out << "level-up accumulator: " << levelUpAccumulator << '\n';
  out << "offline reward: ";
  if (offlineRewardId) {
    out << "row " << *offlineRewardId << '\n';
  } else {
    out << "none\n";
  }
  out << "log (" << log.size() << " lines";
  if (logDropped) out << ", the " << logDropped << " before them dropped";
  out << "):\n";
  for (const auto& line : log) {
    out << "  [" << platform::LogLevelName(line.level) << "] " << line.text << '\n';
  }
  if (screen) screen->WriteText(out);
}

void StateReport::WriteJson(std::ostream& out) const {
  using platform::JsonString;
  out << "{\"seconds\":" << seconds << ",\"frames\":" << frames
      << ",\"currentWorld\":" << JsonString(currentWorld) << ",\"worlds\":[";
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    const World& w = worlds[i];
    out << (i ? "," : "") << "{\"name\":" << JsonString(w.name) << ",\"coins\":" << w.coins
        << ",\"coinsText\":" << JsonString(w.coinsText) << ",\"toolsLevel\":" << w.toolsLevel
        << ",\"speedLevel\":" << w.speedLevel << ",\"garbageLevel\":" << w.garbageLevel << "}";
  }
  out << "],\"playerLevel\":" << playerLevel << ",\"levelUpAccumulator\":" << levelUpAccumulator
      << ",\"offlineReward\":";
  if (offlineRewardId) {
    out << *offlineRewardId;
  } else {
    out << "null";
  }
  out << ",\"logDropped\":" << logDropped << ",\"log\":[";
  for (std::size_t i = 0; i < log.size(); ++i) {
    out << (i ? "," : "") << "{\"level\":" << JsonString(platform::LogLevelName(log[i].level))
        << ",\"text\":" << JsonString(log[i].text) << "}";
  }
  out << "],\"screen\":";
  if (screen) {
    screen->WriteJson(out);
  } else {
    out << "null";
  }
  out << "}\n";
}
