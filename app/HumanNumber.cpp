#include "HumanNumber.h"

#include <charconv>
#include <cmath>

namespace {

std::string Grouped(std::string digits) {
  const std::size_t sign = digits[0] == '-' ? 1 : 0;
  std::size_t point = digits.find('.');
  if (point == std::string::npos) point = digits.size();
  for (std::size_t at = point; at > sign + 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

template <typename Number>
std::string Written(Number value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[400];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return Grouped(std::string(buffer, end.ptr));
}

}  // namespace

std::string HumanNumber(double value) {
  return Written(value);
}
std::string HumanNumber(float value) {
  return Written(value);
}
