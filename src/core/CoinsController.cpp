#include "core/CoinsController.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "core/SoundValues.h"
#include "core/StoreKeys.h"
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
  char sci[32];
  const auto written = std::to_chars(sci, sci + sizeof sci, static_cast<double>(x),
                                     std::chars_format::scientific, 6);
  const std::string_view text(sci, written.ptr - sci);  // [-]d.dddddde(+|-)XX
  const bool negative = text.front() == '-';
  const std::string_view body = negative ? text.substr(1) : text;
  const std::size_t e = body.find('e');
  std::string digits;  // the seven significant digits
  digits += body[0];
  digits += body.substr(2, e - 2);
  int exponent = 0;
  std::from_chars(body.data() + e + 1 + (body[e + 1] == '+'), body.data() + body.size(), exponent);

  // value = digits × 10^(exponent − 6); hundredths = digits × 10^(exponent − 4).
  std::string hundredths;
  const int shift = exponent - 4;
  if (shift >= 0) {
    hundredths = digits + std::string(static_cast<std::size_t>(shift), '0');
  } else {
    const int drop = -shift;
    std::int64_t n = 0;
    if (drop <= 7) {
      std::int64_t d = 0;
      std::from_chars(digits.data(), digits.data() + digits.size(), d);
      std::int64_t unit = 1;
      for (int i = 0; i < drop; ++i) unit *= 10;
      n = d / unit + ((d % unit) * 2 >= unit ? 1 : 0);
    }
    hundredths = std::to_string(n);
  }
  hundredths.erase(0, std::min(hundredths.find_first_not_of('0'), hundredths.size()));
  if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');
  const bool zero = hundredths.find_first_not_of('0') == std::string::npos;
  std::string result = negative && !zero ? "-" : "";
  result += hundredths.substr(0, hundredths.size() - 2);
  result += '.';
  result += hundredths.substr(hundredths.size() - 2);
  return result;
}

}  // namespace

CoinsController& CoinsController::Instance() {
  return instance.get();
}

float CoinsController::Coins() {
  const std::string& key = StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix);
  _coins = SoundValues::Amount(key, PlayerPrefs::GetFloat(key, 0.0f));
  coinsCounterChangeEvent_.Raise(_coins);
  return _coins;
}

void CoinsController::Coins(float value) {
  if (value == _coins) return;
  _coins = std::max(value, 0.0f);
  PlayerPrefs::SetFloat(StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix), _coins);
  coinsCounterChangeEvent_.Raise(_coins);
}

float CoinsController::TempCoins() {
  _tempcoins = SoundValues::Amount(PercentKey(), PlayerPrefs::GetFloat(PercentKey(), 0.0f));
  return _tempcoins;
}

void CoinsController::TempCoins(float value) {
  _tempcoins = value;
  PlayerPrefs::SetFloat(PercentKey(), _tempcoins);
}

void CoinsController::IncreaseCoins(float count, bool refreshCounters) {
  Coins(Coins() + count);
  if (refreshCounters) coinsCounterChangeEvent_.Raise(Coins());
}

void CoinsController::DecreaseCoins(float count, bool refreshCounters) {
  Coins(Coins() - count);
  Coins();
  if (refreshCounters) coinsCounterChangeEvent_.Raise(Coins());
}

std::string CoinsController::GetCoinUnitNumber(float count) {
  if (count <= 0.0f) return FixedTwoDecimals(count);
  if (count < 1000.0f) return FixedTwoDecimals(count) + "K";
  if (count < 1000000.0f) return FixedTwoDecimals(count * 0.001f) + "M";
  if (count < 1000000000.0f) return FixedTwoDecimals(count * 0.000001f) + "B";
  return "999999";
}
