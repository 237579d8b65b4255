/*
 * Adds up paid coins in a table indexed by world and by source. Payments find their row through
 * the current world's name, and taking the sums empties the table, so two readers would split the
 * figures between them.
 */
#include "core/IncomeTally.h"

#include "core/StoreKeys.h"
#include "platform/ClassWide.h"

namespace {
platform::ClassWideInstance<IncomeTally> instance;
}

IncomeTally& IncomeTally::Instance() {
  return instance.get();
}

void IncomeTally::Paid(IncomeSource source, float amount) {
  // World names end in their number, "World_1" to "World_4".
  const std::string world = StoreKeys::CurrentWorld();
  // "World_3" ends in '3', which gives index 2; an empty name counts as World_1, and "World_5"
  // gives 4 and is dropped.
  const int index = world.empty() ? 0 : world.back() - '1';
  if (index < 0 || index >= kWorlds) return;  // not a world the game opens
  // The source is used directly as an index, so kIncomeSourceCount must grow with the enum.
  Instance().sums_[static_cast<std::size_t>(index)][static_cast<std::size_t>(source)] += amount;
}

// Paying 10 with a multiple of 2 books 10 to the source and 10 to the minute offers; at 1 or below
// only the single amount is booked.
void IncomeTally::PaidWithOffer(IncomeSource source, float single, float multiple) {
  Paid(source, single);
  if (multiple > 1.0f) Paid(IncomeSource::MinuteOffers, single * (multiple - 1.0f));
}

IncomeTally::Sums IncomeTally::Take() {
  const Sums taken = sums_;
  sums_ = {};
  return taken;
}

const char* IncomeSourceName(IncomeSource source) {
  switch (source) {
    case IncomeSource::Garbage:
      return "garbage";
    case IncomeSource::Cars:
      return "cars";
    case IncomeSource::Buses:
      return "buses";
    case IncomeSource::FlyingBonus:
      return "flying_bonus";
    case IncomeSource::LevelUp:
      return "level_up";
    case IncomeSource::MinuteOffers:
      return "minute_offers";
    case IncomeSource::OfflineReward:
      return "offline_reward";
  }
  return "unknown";
}
