#pragma once

#include <array>

#include "PlayState.h"
#include "core/IncomeTally.h"

// The coins a balance run saw paid, by world and source, taken from the
// game's own tally: since the run began and since the last timeline row.
// Around each frame it also compares what the payouts were worth with what
// the float balance actually grew by.
class IncomeLedger {
 public:
  using BySource = std::array<double, kIncomeSourceCount>;

  // Takes what the game paid since the last call.
  void Collect();
  // The same, around one frame of the scene (in which nothing is bought):
  // `before` and `after` are the current world's balance on either side.
  void CollectFrame(int world, float before, float after);

  // Every world's coins since the last call, by source; then starts again.
  BySource TakeInterval();

  const BySource& World(int world) const { return byWorld_[static_cast<std::size_t>(world - 1)]; }
  // Of every coin paid within frames into `world`, the share its balance
  // really received (float rounding loses some once balances are large).
  double CreditedShare(int world) const;

 private:
  void Add(const IncomeTally::Sums& sums);

  std::array<BySource, PlayState::kWorlds> byWorld_{};
  BySource interval_{};
  std::array<double, PlayState::kWorlds> framePaid_{};
  std::array<double, PlayState::kWorlds> frameCredited_{};
};
