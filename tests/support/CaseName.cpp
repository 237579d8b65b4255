/*
 * Builds a test name in one pass, judging each separator by the last character written, so
 * underscores never double or lead.
 */
#include "support/CaseName.h"

#include <cctype>

namespace testing_support {

std::string CaseName(const std::string& printed) {
  std::string name;
  for (std::size_t i = 0; i < printed.size(); ++i) {
    // isalnum is undefined for negative values, which a plain char may hold.
    const auto c = static_cast<unsigned char>(printed[i]);
    if (std::isalnum(c)) {
      name += static_cast<char>(c);
    } else if (c == '-' && i + 1 < printed.size() &&
               std::isdigit(static_cast<unsigned char>(printed[i + 1]))) {
      // "3-2" gives "3_minus2".
      name += name.empty() || name.back() == '_' ? "minus" : "_minus";
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "empty" : name;
}

}  // namespace testing_support
