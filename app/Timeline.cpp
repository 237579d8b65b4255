/*
 * Writes progress as CSV: the constructor prints the header and each Row call one line. The two
 * spell out the same column order separately, so a column added, moved or removed in one needs the
 * same change in the other. The stream is held by reference and has to outlive the Timeline.
 */
#include "Timeline.h"

#include <ostream>

#include "CsvNumber.h"

Timeline::Timeline(std::ostream& out) : out_(out) {
  out_ << "seconds,session,world,player_level,accumulator,target";
  for (int w = 1; w <= PlayState::kWorlds; ++w) out_ << ",coins_" << PlayState::WorldName(w);
  for (int s = 0; s < kIncomeSourceCount; ++s) {
    out_ << ",earned_" << IncomeSourceName(static_cast<IncomeSource>(s));
  }
  // Tracks vary fastest: all of world 1's come before world 2's, as in Row's nested loop.
  for (int w = 1; w <= PlayState::kWorlds; ++w) {
    for (int t = 0; t < PlayState::kTracks; ++t) {
      out_ << ',' << PlayState::WorldName(w) << '_' << PlayState::TrackName(t);
    }
  }
  out_ << ",videos,interstitials\n";
}

void Timeline::Row(double seconds, int session, const PlayState& state,
                   const IncomeLedger::BySource& earned, int videos, int interstitials) {
  out_ << CsvNumber(seconds) << ',' << session << ',' << PlayState::WorldName(state.world) << ','
       << state.playerLevel << ',' << CsvNumber(state.accumulator) << ',' << state.target;
  for (const PlayState::World& world : state.worlds) out_ << ',' << CsvNumber(world.coins);
  for (double coins : earned) out_ << ',' << CsvNumber(coins);
  for (const PlayState::World& world : state.worlds) {
    for (int level : world.levels) out_ << ',' << level;
  }
  out_ << ',' << videos << ',' << interstitials << '\n';
}
