#include "StateReport.h"

#include <ostream>

#include "PlayState.h"
#include "core/CoinsController.h"
#include "core/MainPanelController.h"
#include "core/StoreKeys.h"
#include "platform/Json.h"

StateReport StateReport::Capture(double seconds, long long frames,
                                 const platform::GameObject* interfaceRoot) {
  StateReport report;
  report.seconds = seconds;
  report.frames = frames;
  report.currentWorld = StoreKeys::CurrentWorld();
  const PlayState state = PlayState::Read();
  for (int w = 1; w <= PlayState::kWorlds; ++w) {
    const PlayState::World& stored = state.worlds[static_cast<std::size_t>(w - 1)];
    World world;
    world.name = PlayState::WorldName(w);
    world.coins = stored.coins;
    world.coinsText = CoinsController::GetCoinUnitNumber(world.coins);
    world.toolsLevel = stored.levels[PlayState::Tools];
    world.speedLevel = stored.levels[PlayState::Speed];
    world.garbageLevel = stored.levels[PlayState::Garbage];
    report.worlds.push_back(world);
  }
  report.playerLevel = state.playerLevel;
  report.levelUpAccumulator = state.accumulator;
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
