/*
 * Turns the run's callbacks into timeline rows and milestone notes. SessionStarted has to come
 * first, because it creates the milestones that the frame, tap and finish steps use. Frames and
 * taps feed the ledger, and balance_ carries the last balance between calls so that a frame's
 * growth can be measured.
 */
#include "BalanceRecorder.h"

#include "core/StoreKeys.h"
#include "core/StoredValues.h"

BalanceRecorder::BalanceRecorder(std::ostream* timeline, double every)
    : every_(every), nextRow_(every) {
  if (timeline) timeline_.emplace(*timeline);
}

void BalanceRecorder::SessionStarted(double seconds) {
  ++session_;
  ledger_.Collect();
  if (!milestones_) {
    state_ = PlayState::Read();
    milestones_.emplace(state_);
    rowVideos_ = state_.videosShown;
    rowInterstitials_ = state_.interstitialsShown;
  }
  Look(seconds);
}

void BalanceRecorder::Stepped(double seconds) {
  const float balance =
      StoredValues::Float(StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix), 0.0f);
  // balance_ still holds the value from before this frame, so it is replaced only after the ledger
  // has compared the two.
  ledger_.CollectFrame(state_.world, balance_, balance);
  milestones_->NoteBalance(seconds, state_.world, balance);
  balance_ = balance;
}

void BalanceRecorder::Acted(double seconds, bool tapped) {
  playedSinceRow_ = true;
  if (tapped) {
    ledger_.Collect();
    Look(seconds);
  }
  // One call can owe several rows: with every_ at 60 and seconds at 130, rows are written for 60
  // and 120. every_ must be positive, or the loop would not end.
  while (seconds >= nextRow_) {
    if (!tapped) state_ = PlayState::Read();
    WriteRow(nextRow_);
    nextRow_ += every_;
  }
}

void BalanceRecorder::SessionEnded() {
  ledger_.Collect();
}

void BalanceRecorder::Finish(double seconds, std::ostream* milestones) {
  ledger_.Collect();
  Look(seconds);
  if (playedSinceRow_) WriteRow(seconds);
  if (milestones) milestones_->Write(*milestones, seconds, ledger_);
}

void BalanceRecorder::Look(double seconds) {
  state_ = PlayState::Read();
  milestones_->Observe(seconds, state_);
  balance_ = state_.worlds[static_cast<std::size_t>(state_.world - 1)].coins;
}

void BalanceRecorder::WriteRow(double seconds) {
  const IncomeLedger::BySource earned = ledger_.TakeInterval();
  if (timeline_) {
    timeline_->Row(seconds, session_, state_, earned, state_.videosShown - rowVideos_,
                   state_.interstitialsShown - rowInterstitials_);
  }
  rowVideos_ = state_.videosShown;
  rowInterstitials_ = state_.interstitialsShown;
  playedSinceRow_ = false;
}
