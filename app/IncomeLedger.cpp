/*
 * Moves payouts from the game's shared tally into run totals by world and interval totals by
 * source. Every Take goes through Add, so both totals cover the same coins.
 */
#include "IncomeLedger.h"

void IncomeLedger::Add(const IncomeTally::Sums& sums) {
  for (std::size_t w = 0; w < sums.size(); ++w) {
    for (std::size_t s = 0; s < sums[w].size(); ++s) {
      byWorld_[w][s] += sums[w][s];
      interval_[s] += sums[w][s];
    }
  }
}

void IncomeLedger::Collect() {
  Add(IncomeTally::Instance().Take());
}

void IncomeLedger::CollectFrame(int world, float before, float after) {
  const IncomeTally::Sums sums = IncomeTally::Instance().Take();
  Add(sums);
  // Other worlds' payouts count as income but are left out here, because `before` and `after`
  // describe this world alone.
  double paid = 0;
  for (double coins : sums[static_cast<std::size_t>(world - 1)]) paid += coins;
  if (paid <= 0) return;
  framePaid_[static_cast<std::size_t>(world - 1)] += paid;
  // At a balance of 16,777,216 a float cannot hold one coin more, so a payout of 1 adds 1 to
  // framePaid_ and 0 here.
  frameCredited_[static_cast<std::size_t>(world - 1)] +=
      static_cast<double>(after) - static_cast<double>(before);
}

IncomeLedger::BySource IncomeLedger::TakeInterval() {
  const BySource taken = interval_;
  interval_ = {};
  return taken;
}

double IncomeLedger::CreditedShare(int world) const {
  const std::size_t w = static_cast<std::size_t>(world - 1);
  // With no frame payouts there is nothing to divide by, and the share reads as complete.
  return framePaid_[w] > 0 ? frameCredited_[w] / framePaid_[w] : 1.0;
}
