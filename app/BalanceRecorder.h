#pragma once

#include <iosfwd>
#include <optional>

#include "IncomeLedger.h"
#include "Milestones.h"
#include "PlayState.h"
#include "Timeline.h"

// Watches a run for the balance timeline and milestones. The run tells it
// when a session's start-up ran, when a frame ran and when the player
// tapped; play time is counted across sessions.
class BalanceRecorder {
 public:
  // `timeline` may be null; a row is written every `every` seconds of play.
  BalanceRecorder(std::ostream* timeline, double every);

  void SessionStarted(double seconds);
  // After one frame of the scene, in which nothing is bought.
  void Stepped(double seconds);
  // After the player's look at the screen; `tapped` when it pressed something.
  void Acted(double seconds, bool tapped);
  void SessionEnded();

  // Writes the last part-interval row and the milestones (when `out` is given).
  void Finish(double seconds, std::ostream* milestones);

 private:
  void Look(double seconds);
  void WriteRow(double seconds);

  std::optional<Timeline> timeline_;
  double every_;
  double nextRow_;
  bool playedSinceRow_ = false;
  int session_ = 0;
  IncomeLedger ledger_;
  PlayState state_;
  std::optional<Milestones> milestones_;
  float balance_ = 0;  // the current world's, after the last frame or tap
  int rowVideos_ = 0;  // the counts at the last row
  int rowInterstitials_ = 0;
};
