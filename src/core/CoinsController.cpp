#include "core/CoinsController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/SaveRepair.h"
#include "core/StoreKeys.h"
#include "core/StoredValues.h"
#include "platform/ClassWide.h"
#include "platform/store/PlayerPrefs.h"

using platform::PlayerPrefs;

namespace {

platform::ClassWideInstance<CoinsController> instance;

// Made once: the store knows a key read often by the address of its text.
const std::string& PercentKey() {
  static const std::string key = StoreKeys::Percent;
  return key;
}

// x rounded to 7 significant digits, then written with exactly two decimals,
// rounding half away from zero: 5 -> "5.00", 2.345f -> "2.35", -3.5 -> "-3.50".
std::string FixedTwoDecimals(float x) {
  if (!std::isfinite(x)) x = 0.0f;  // no digits to round; reads as nothing
  char sci[32];
  // Precision 6 gives one digit, a point and six more digits, which fixes every position used
  // below: 2.345f becomes "2.345000e+00".
  const auto written = std::to_chars(sci, sci + sizeof sci, static_cast<double>(x),
                                     std::chars_format::scientific, 6);
  const bool negative = sci[0] == '-';
  const char* body = sci + (negative ? 1 : 0);  // d.dddddde(+|-)XX
  std::int64_t digits = body[0] - '0';          // the seven significant digits
  for (int i = 2; i < 8; ++i) digits = digits * 10 + (body[i] - '0');
  int exponent = 0;
  // from_chars accepts a minus sign but not a plus, so a plus is stepped over.
  std::from_chars(body + 9 + (body[9] == '+'), written.ptr, exponent);
  // value = digits × 10^(exponent − 6); hundredths = digits × 10^(exponent − 4).
  char buffer[64];
  char* const hundredths = buffer + 3;  // room for the padding zeros
  char* end = hundredths;
  // For 2.345f the digits are 2345000 and the shift is -4: dividing by 10000 gives 234 with 5000
  // left, which is half a unit, so the result is 235 hundredths.
  const int shift = exponent - 4;
  if (shift >= 0) {
    end = std::to_chars(hundredths, hundredths + 8, digits).ptr;
    end = std::fill_n(end, shift, '0');
  } else {
    std::int64_t n = 0;
    // Beyond seven places the value is under a tenth of a hundredth and n stays 0.
    if (-shift <= 7) {
      std::int64_t unit = 1;
      for (int i = 0; i < -shift; ++i) unit *= 10;
      n = digits / unit + ((digits % unit) * 2 >= unit ? 1 : 0);
    }
    end = std::to_chars(hundredths, hundredths + 20, n).ptr;
  }
  // Leading zeros dropped, then at least three digits: "5" -> "005".
  char* first = hundredths;
  while (first != end && *first == '0') ++first;
  // Remembered before padding, so that -0.001 reads "0.00" without a minus sign.
  const bool zero = first == end;
  while (end - first < 3) *--first = '0';
  std::string result;
  result.reserve(static_cast<std::size_t>(end - first) + 2);
  if (negative && !zero) result += '-';
  result.append(first, end - 2);
  result += '.';
  result.append(end - 2, end);
  return result;
}

}  // namespace

CoinsController& CoinsController::Instance() {
  return instance.get();
}

float CoinsController::Coins() {
  const std::string& key = StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix);
  _coins = SaveRepair::Amount(key, StoredValues::Float(key, 0.0f));
  coinsCounterChangeEvent_.Raise(_coins);
  return _coins;
}

// The comparison uses the value last read or written here, not the store, so read the balance
// first, as the increase and decrease below do.
void CoinsController::Coins(float value) {
  if (value == _coins) return;
  _coins = std::max(value, 0.0f);
  PlayerPrefs::SetFloat(StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix), _coins);
  coinsCounterChangeEvent_.Raise(_coins);
}

float CoinsController::TempCoins() {
  _tempcoins = SaveRepair::Amount(PercentKey(), StoredValues::Float(PercentKey(), 0.0f));
  return _tempcoins;
}

void CoinsController::TempCoins(float value) {
  _tempcoins = value;
  PlayerPrefs::SetFloat(PercentKey(), _tempcoins);
}

void CoinsController::IncreaseCoins(float count, bool refreshCounters) {
  const float before = Coins();
  // Far above the payouts a float balance rounds each one to its nearest
  // value, gaining or losing part of it every time; what the rounding kept
  // back goes with the next payout into the same balance, so that the
  // balance holds what was paid. Another world, or a balance changed since,
  // starts afresh.
  const std::string& world = StoreKeys::CurrentWorld();
  if (world != roundedWorld_ || before != roundedBalance_) rounding_ = 0.0;
  const double exact = static_cast<double>(before) + static_cast<double>(count) + rounding_;
  Coins(static_cast<float>(exact));
  rounding_ = _coins == static_cast<float>(exact) ? exact - static_cast<double>(_coins) : 0.0;
  roundedWorld_ = world;
  roundedBalance_ = _coins;
  if (refreshCounters) coinsCounterChangeEvent_.Raise(Coins());
}

// A shortfall is not reported: taking 80 from 50 stores 0, so the caller has to check the price
// beforehand.
void CoinsController::DecreaseCoins(float count, bool refreshCounters) {
  Coins(Coins() - count);
  Coins();
  if (refreshCounters) coinsCounterChangeEvent_.Raise(Coins());
}

// The unit is chosen before rounding: 1500 is scaled to 1.5 and reads "1.50M", while zero and
// negative amounts get no suffix.
std::string CoinsController::GetCoinUnitNumber(float count) {
  if (count <= 0.0f) return FixedTwoDecimals(count);
  if (count < 1000.0f) return FixedTwoDecimals(count) + "K";
  if (count < 1000000.0f) return FixedTwoDecimals(count * 0.001f) + "M";
  if (count < 1000000000.0f) return FixedTwoDecimals(count * 0.000001f) + "B";
  return "999999";
}
