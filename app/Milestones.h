#pragma once

#include <array>
#include <iosfwd>
#include <map>
#include <optional>
#include <vector>

#include "IncomeLedger.h"
#include "PlayState.h"

// When a run reached what a designer looks for: the first purchase, each
// player level, each world's opening, each track's top level, each world
// bought out, the longest waits between purchases; and at its end, what each
// world earned by source. Everything is bought when the last world is bought
// out (a player moves on from a world when the next one opens). Times are
// seconds of play.
class Milestones {
 public:
  // `start` is the progress the run began with (a save may hold some).
  explicit Milestones(const PlayState& start);

  // Compares with the last look; call after anything that may have changed.
  void Observe(double seconds, const PlayState& state);
  // The current world's balance, for its highest.
  void NoteBalance(double seconds, int world, float coins);

  // The longest wait between purchases (or from the start to the first)
  // that begins before `until`, cut at `until`: a wait still running counts.
  double LongestWait(double until) const;
  std::optional<double> EverythingBought() const { return boughtOut_.back(); }

  // As CSV: milestone,seconds,value.
  void Write(std::ostream& out, double endSeconds, const IncomeLedger& ledger) const;

 private:
  struct Highest {
    float coins = 0;
    double seconds = 0;
  };

  PlayState last_;
  std::vector<double> purchases_;
  std::map<int, double> playerLevels_;
  std::array<std::optional<double>, PlayState::kWorlds> worldsOpened_;
  std::array<std::array<std::optional<double>, PlayState::kTracks>, PlayState::kWorlds> topped_;
  std::array<std::optional<double>, PlayState::kWorlds> boughtOut_;
  std::array<Highest, PlayState::kWorlds> highest_;
};
