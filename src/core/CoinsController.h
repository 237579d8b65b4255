#pragma once

#include <string>

#include "platform/Event.h"

// The coin balance of the current world and the level-up accumulator, both
// read from the store at every access and written at once; and the one rule
// by which amounts are shown.
class CoinsController {
 public:
  using CoinEventHandler = platform::Event<float>::Handler;

  static CoinsController& Instance();

  // Reading announces the balance to every handler.
  float Coins();
  // Stores the larger of `value` and 0; nothing when it equals the last value.
  void Coins(float value);
  float TempCoins();
  void TempCoins(float value);

  // Adds `count` to the balance, carrying the float rounding of each payout
  // into the next one, so that many small payouts into a large balance add up.
  void IncreaseCoins(float count, bool refreshCounters);
  void DecreaseCoins(float count, bool refreshCounters);

  platform::Event<float>& CoinsCounterChangeEvent() { return coinsCounterChangeEvent_; }

  // An amount as counted in thousands: "250.00K", "1.50M", "2.50B", "999999".
  static std::string GetCoinUnitNumber(float count);

 private:
  float _coins = 0;
  float _tempcoins = 0;
  // What the last payout's rounding kept back, and the balance and world it
  // was left in.
  double rounding_ = 0;
  float roundedBalance_ = 0;
  std::string roundedWorld_;
  platform::Event<float> coinsCounterChangeEvent_;
};
