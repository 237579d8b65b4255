/*
 * Takes a snapshot of the game's state and prints it as text or JSON. Capture copies values out of
 * the store, the tables, the panel, the log and the scene into a plain struct, and the two writers
 * then work from that struct, so they can run later and more than once. Capture itself needs the
 * game's services, and the scene if one is passed, to be still alive. It leaves `away` unset; a
 * caller that knows the leave time fills it in before writing.
 */
#include "StateReport.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include <nlohmann/json.hpp>

#include "HumanNumber.h"
#include "LogDigest.h"
#include "PlayState.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "core/SharedTypes.h"
#include "core/StoreKeys.h"
#include "core/StoredValues.h"
#include "tables/DataController.h"
#include "ui/MainPanel.h"

namespace {

// Combines three sources, each of which may have nothing to give. No stored value counts as 0
// collected, no table row for the level leaves `needed` unset, and no panel leaves the fill at 0
// and the text empty, which the text report prints as "not shown".
StateReport::LevelBar ReadLevelBar(int playerLevel) {
  StateReport::LevelBar bar;
  bar.collected = StoredValues::Float(StoreKeys::Percent, 0.0f);
  const auto& levels = DataController::Instance().LevelUpDataList;
  if (const auto row = levels.find(playerLevel); row != levels.end()) {
    bar.needed = row->second.LvExperience;
  }
  if (MainPanel* panel = MainPanel::Instance()) {
    bar.fill = panel->LevelUpBarFill();
    if (panel->processText) bar.text = panel->processText->text;
  }
  return bar;
}

// "12.50 s" as a log line's time, right-aligned for a column.
std::string LogTime(double seconds) {
  // The number is padded to nine characters, so 12.5 becomes four spaces and "12.50 s". A wider
  // number pushes the column out, and snprintf cuts off whatever would not fit the buffer.
  char text[32];
  std::snprintf(text, sizeof text, "%9.2f s", seconds);
  return text;
}

// "1 frame", "36,000 frames".
std::string Counted(std::size_t count, const std::string& thing) {
  return HumanNumber(static_cast<double>(count)) + " " + thing + (count == 1 ? "" : "s");
}

// Seconds to the hundredth, as people write them.
std::string Seconds(double seconds) {
  // Rounds before formatting: 12.346 becomes 12.35.
  return HumanNumber(std::round(seconds * 100) / 100) + " s";
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// How long the save was away, and so what the offline reward was chosen on.
void WriteAway(std::ostream& out, const std::optional<SaveAway>& away) {
  out << "away: ";
  if (!away) {
    out << "none, the save was never left\n";
    return;
  }
  const double seconds = away->Seconds();
  // The size is printed without its sign; a negative span is told in words at the end of the line
  // instead. A leave time 90 s after the start therefore reads as 90 s plus the remark.
  out << Seconds(std::abs(seconds)) << ", from the save's leave time " << away->leftAt.Format()
      << " to the start " << away->start.Format();
  if (seconds < 0) out << " (the leave time is later; the game pays the difference all the same)";
  out << '\n';
}

void WriteLog(std::ostream& out, const std::vector<platform::LogLine>& log, std::size_t dropped,
              LogShown shown) {
  // Indexed by the level's numeric value, so this relies on info, warning and error being 0, 1 and
  // 2. Counting happens before the filter below, so the totals include lines that are not shown.
  std::size_t counts[3] = {0, 0, 0};
  for (const auto& line : log) ++counts[static_cast<int>(line.level)];
  out << "log: " << Counted(log.size(), "line") << " ("
      << HumanNumber(static_cast<double>(counts[0])) << " info, " << Counted(counts[1], "warning")
      << ", " << Counted(counts[2], "error") << ")";
  if (dropped)
    out << ", the " << HumanNumber(static_cast<double>(dropped)) << " before them dropped";
  if (shown == LogShown::None) {
    out << "; --log all or --log warnings shows them\n";
    return;
  }
  std::vector<platform::LogLine> kept;
  for (const auto& line : log) {
    if (shown == LogShown::All || line.level != platform::LogLevel::Info) kept.push_back(line);
  }
  // All means all: every line as it came; the warnings' view folds repeats.
  const bool every = shown == LogShown::All;
  // Closes the heading begun above. With nothing kept it ends in a bare newline and the loop
  // prints no lines, so three info lines under the warnings view give just the counts and the note
  // that info was left out.
  out << (every ? "" : "; info lines left out (--log all shows them)")
      << (kept.empty() ? "\n"
          : every      ? ", each at its simulated time:\n"
                       : ", at their simulated time, repeats folded:\n");
  // Both calls yield the same kind of list, so one loop prints either view. A folded line carries
  // its first time in the column, and its count and last time follow only when it occurred more
  // than once.
  for (const FoldedLogLine& line : every ? EachLogLine(kept) : FoldLog(kept)) {
    out << "  " << LogTime(line.firstTime) << "  " << platform::LogLevelName(line.level) << ": "
        << line.text;
    if (line.count > 1) {
      out << " x" << HumanNumber(static_cast<double>(line.count)) << " (the last at "
          << Seconds(line.lastTime) << ")";
    }
    if (const std::string english = EnglishFor(line.text); !english.empty()) {
      out << " [" << english << "]";
    }
    out << '\n';
  }
}

}  // namespace

StateReport StateReport::Capture(double seconds, long long frames,
                                 const platform::GameObject* interfaceRoot) {
  StateReport report;
  report.seconds = seconds;
  report.frames = frames;
  report.currentWorld = StoreKeys::CurrentWorld();
  const PlayState state = PlayState::Read();
  // Worlds are numbered from 1 but stored from 0, so world 1 is read from index 0. The number goes
  // to WorldName and the index to the array.
  for (int w = 1; w <= PlayState::kWorlds; ++w) {
    const PlayState::World& stored = state.worlds[static_cast<std::size_t>(w - 1)];
    World world;
    world.name = PlayState::WorldName(w);
    world.coins = stored.coins;
    world.coinsText = CoinsController::GetCoinUnitNumber(world.coins);
    world.toolsLevel = stored.levels[PlayState::Tools];
    world.speedLevel = stored.levels[PlayState::Speed];
    world.garbageLevel = stored.levels[PlayState::Garbage];
    world.streetlampLevel = stored.levels[PlayState::Streetlamp];
    world.busLevel = stored.levels[PlayState::Bus];
    report.worlds.push_back(world);
  }
  report.playerLevel = state.playerLevel;
  report.levelBar = ReadLevelBar(report.playerLevel);
  // With no reward chosen the field stays empty. The four values are matched by position to id,
  // awayMoreThan, plain and video, so reordering the fields of OfflineReward would silently swap
  // amounts.
  if (const auto& offline = PlayerProgress::Instance().ChosenOfflineReward()) {
    report.offlineReward = OfflineReward{offline->Id, offline->Timer, offline->OfflineBaseReward,
                                         offline->OfflineReward};
  }
  report.log = platform::Log::Lines();
  report.logDropped = platform::Log::Dropped();
  // A null root means a run without an interface: `screen` stays unset, the text report omits it
  // and the JSON has null.
  if (interfaceRoot) report.screen = ScreenReport::Capture(*interfaceRoot);
  return report;
}

void StateReport::WriteText(std::ostream& out, LogShown shown) const {
  out << "simulated: " << Seconds(seconds) << " in "
      << Counted(static_cast<std::size_t>(frames), "frame") << '\n';
  out << "current world: " << currentWorld << '\n';
  out << "coins: the balance, then in quotes the text the game shows, which counts in "
         "thousands (250 coins read \"250.00K\")\n";
  for (const World& w : worlds) {
    out << w.name << ": coins " << HumanNumber(w.coins) << " " << Quoted(w.coinsText) << ", tools "
        << w.toolsLevel << ", speed " << w.speedLevel << ", garbage " << w.garbageLevel
        << ", streetlamp " << w.streetlampLevel << ", bus " << w.busLevel << '\n';
  }
  out << "player level: " << playerLevel << '\n';
  out << "level bar: " << (levelBar.text.empty() ? "not shown" : Quoted(levelBar.text)) << " ("
      << HumanNumber(levelBar.collected);
  // Without a table row for the level the " of ..." part is dropped and only the collected amount
  // is printed.
  if (levelBar.needed) out << " of " << HumanNumber(static_cast<double>(*levelBar.needed));
  out << " coins collected towards the next level; the bar counts percent)\n";
  WriteAway(out, away);
  out << "offline reward: ";
  if (offlineReward) {
    out << HumanNumber(offlineReward->plain) << " coins "
        << Quoted(CoinsController::GetCoinUnitNumber(offlineReward->plain)) << ", or "
        << HumanNumber(offlineReward->video) << " "
        << Quoted(CoinsController::GetCoinUnitNumber(offlineReward->video))
        << " after a video, for more than " << HumanNumber(offlineReward->awayMoreThan)
        << " s away (row " << offlineReward->id << ", the last row away exceeds)\n";
  } else {
    out << "none\n";
  }
  WriteLog(out, log, logDropped, shown);
  if (screen) screen->WriteText(out);
}

void StateReport::WriteJson(std::ostream& out, bool compact) const {
  using Json = nlohmann::ordered_json;
  // Frames of a float step add up to a few millionths off the whole seconds;
  // a ten-thousandth is well inside a frame.
  Json report = {{"seconds", std::round(seconds * 1e4) / 1e4},
                 {"frames", frames},
                 {"currentWorld", currentWorld},
                 {"worlds", Json::array()}};
  for (const World& w : worlds) {
    report["worlds"].push_back({{"name", w.name},
                                {"coins", AsWritten(w.coins)},
                                {"coinsText", w.coinsText},
                                {"toolsLevel", w.toolsLevel},
                                {"speedLevel", w.speedLevel},
                                {"garbageLevel", w.garbageLevel},
                                {"streetlampLevel", w.streetlampLevel},
                                {"busLevel", w.busLevel}});
  }
  report["playerLevel"] = playerLevel;
  // The same amount appears again as levelBar.collected, so a change to one must be made to the
  // other.
  report["levelUpAccumulator"] = AsWritten(levelBar.collected);
  report["levelBar"] = {{"fill", AsWritten(levelBar.fill)},
                        {"text", levelBar.text},
                        {"collected", AsWritten(levelBar.collected)},
                        {"needed", levelBar.needed ? Json(*levelBar.needed) : Json()}};
  // Set to null first so that the key is present in every report, and in the same place, since
  // ordered_json keeps insertion order. offlineReward below follows the same pattern.
  report["away"] = nullptr;
  if (away) {
    report["away"] = {{"leftAt", away->leftAt.Format()},
                      {"start", away->start.Format()},
                      {"seconds", away->Seconds()}};
  }
  report["offlineReward"] = nullptr;
  if (offlineReward) {
    report["offlineReward"] = {{"id", offlineReward->id},
                               {"awayMoreThan", AsWritten(offlineReward->awayMoreThan)},
                               {"plain", AsWritten(offlineReward->plain)},
                               {"video", AsWritten(offlineReward->video)}};
  }
  report["logDropped"] = logDropped;
  report["log"] = Json::array();
  // Unlike the text report, this has each captured line whatever --log says, unfolded and with its
  // colour markup removed.
  for (const auto& line : log) {
    report["log"].push_back({{"time", line.time},
                             {"level", platform::LogLevelName(line.level)},
                             {"text", WithoutColourMarkup(line.text)}});
  }
  report["screen"] = screen ? screen->ToJson() : Json();
  // Text that is not UTF-8 is replaced rather than failing the whole report.
  out << report.dump(compact ? -1 : 2, ' ', false, Json::error_handler_t::replace) << '\n';
}
