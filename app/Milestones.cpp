/*
 * Finds milestones by comparing each observed state with the one before it, and writes them as CSV
 * at the end. Observe handles levels, worlds and purchases, while NoteBalance can also be called
 * between observations so that short-lived peaks are caught. Times must not run backwards, since
 * LongestWait reads the purchases as an ascending list. An event takes the time of the observation
 * that first shows it.
 */
#include "Milestones.h"

#include <algorithm>
#include <ostream>

#include "CsvNumber.h"

namespace {
constexpr double kFirstHour = 3600;
}

// What the run starts with is dated 0: the current world counts as opened, and a world with
// nothing left to buy as bought out.
Milestones::Milestones(const PlayState& start) : last_(start) {
  worldsOpened_[static_cast<std::size_t>(start.world - 1)] = 0.0;
  for (int w = 1; w <= PlayState::kWorlds; ++w) {
    if (start.EverythingBought(w)) boughtOut_[static_cast<std::size_t>(w - 1)] = 0.0;
  }
}

void Milestones::Observe(double seconds, const PlayState& state) {
  for (std::size_t w = 0; w < state.worlds.size(); ++w) {
    for (std::size_t t = 0; t < state.worlds[w].levels.size(); ++t) {
      const int now = state.worlds[w].levels[t];
      // One purchase is recorded per level gained, so a track going from 3 to 5 adds two entries
      // with the same time.
      for (int level = last_.worlds[w].levels[t]; level < now; ++level)
        purchases_.push_back(seconds);
      // Requiring a rise since the last look means that a track already at its top when the run
      // began gets no time.
      if (now >= PlayState::TrackTop(static_cast<int>(t)) && !topped_[w][t] &&
          last_.worlds[w].levels[t] < now) {
        topped_[w][t] = seconds;
      }
    }
    NoteBalance(seconds, static_cast<int>(w) + 1, state.worlds[w].coins);
    if (!boughtOut_[w] && state.EverythingBought(static_cast<int>(w) + 1)) boughtOut_[w] = seconds;
  }
  // A jump of several levels gives each level passed the same time; emplace keeps an earlier time
  // if one is there.
  for (int level = last_.playerLevel + 1; level <= state.playerLevel; ++level) {
    playerLevels_.emplace(level, seconds);
  }
  auto& opened = worldsOpened_[static_cast<std::size_t>(state.world - 1)];
  if (!opened) opened = seconds;
  // Must come last, as the comparisons above need the previous state.
  last_ = state;
}

void Milestones::NoteBalance(double seconds, int world, float coins) {
  Highest& highest = highest_[static_cast<std::size_t>(world - 1)];
  // The strict comparison keeps the time at which a peak was first reached.
  if (coins > highest.coins) highest = {coins, seconds};
}

// Measures the gaps from 0 to the first purchase, between purchases, and from the last one to
// `until`. Purchases at 10 and 50 give 50 for an `until` of 100 (gaps 10, 40, 50) and 20 for an
// `until` of 30, where the second gap is cut short.
double Milestones::LongestWait(double until) const {
  double longest = 0;
  double from = 0;
  for (double at : purchases_) {
    if (from >= until) break;
    longest = std::max(longest, std::min(at, until) - from);
    from = at;
  }
  if (from < until) longest = std::max(longest, until - from);
  return longest;
}

void Milestones::Write(std::ostream& out, double endSeconds, const IncomeLedger& ledger) const {
  // A missing time or value leaves its cell empty, so the row still has three columns.
  const auto row = [&out](const std::string& name, std::optional<double> seconds,
                          std::optional<double> value = std::nullopt) {
    out << name << ',' << (seconds ? CsvNumber(*seconds) : "") << ','
        << (value ? CsvNumber(*value) : "") << '\n';
  };
  out << "milestone,seconds,value\n";
  row("run end", endSeconds);
  if (!purchases_.empty()) row("first purchase", purchases_.front());
  for (const auto& [level, seconds] : playerLevels_) {
    row("player level " + std::to_string(level), seconds);
  }
  for (int w = 1; w <= PlayState::kWorlds; ++w) {
    const std::size_t i = static_cast<std::size_t>(w - 1);
    if (worldsOpened_[i]) row(PlayState::WorldName(w) + " opened", worldsOpened_[i]);
  }
  for (int w = 1; w <= PlayState::kWorlds; ++w) {
    for (int t = 0; t < PlayState::kTracks; ++t) {
      const auto& topped = topped_[static_cast<std::size_t>(w - 1)][static_cast<std::size_t>(t)];
      if (!topped) continue;
      row(PlayState::WorldName(w) + " " + PlayState::TrackName(t) + " " +
              std::to_string(PlayState::TrackTop(t)),
          topped);
    }
  }
  for (int w = 1; w <= PlayState::kWorlds; ++w) {
    const auto& bought = boughtOut_[static_cast<std::size_t>(w - 1)];
    if (bought) row(PlayState::WorldName(w) + " everything bought", bought);
  }
  if (EverythingBought()) row("everything bought", EverythingBought());
  row("purchases", endSeconds, static_cast<double>(purchases_.size()));
  // A run shorter than an hour is measured to its own end: after 1200 seconds both the time and
  // the limit are 1200.
  row("longest wait first hour", std::min(endSeconds, kFirstHour),
      LongestWait(std::min(endSeconds, kFirstHour)));
  // When not everything was bought, the wait is taken over the whole run.
  const double beforeAllBought = EverythingBought().value_or(endSeconds);
  row("longest wait before everything bought", beforeAllBought, LongestWait(beforeAllBought));
  for (int w = 1; w <= PlayState::kWorlds; ++w) {
    const std::string world = PlayState::WorldName(w);
    const Highest& highest = highest_[static_cast<std::size_t>(w - 1)];
    row(world + " highest balance", highest.seconds, highest.coins);
    for (int s = 0; s < kIncomeSourceCount; ++s) {
      row(world + " earned " + IncomeSourceName(static_cast<IncomeSource>(s)), endSeconds,
          ledger.World(w)[static_cast<std::size_t>(s)]);
    }
    row(world + " credited share", endSeconds, ledger.CreditedShare(w));
  }
}
