#pragma once

#include <iosfwd>

#include "IncomeLedger.h"
#include "PlayState.h"

// The balance timeline as CSV: one row per interval of play time with the
// progress at its end, the coins earned in it by source and the ads shown in it.
class Timeline {
 public:
  // Writes the header line.
  explicit Timeline(std::ostream& out);

  // `earned` and the ad counts are the interval's; `state` is its end.
  void Row(double seconds, int session, const PlayState& state,
           const IncomeLedger::BySource& earned, int videos, int interstitials);

 private:
  std::ostream& out_;
};
