#pragma once

#include <string>

#include <gtest/gtest.h>

namespace testing_support {

// A parameterised test's name from what its case prints as (its operator<<
// or PrintTo): letters and digits kept, a minus sign read "minus", anything
// else one underscore. "(30, true)" gives "30_true", -0.5 gives "minus0_5".
std::string CaseName(const std::string& printed);

// The name generator for INSTANTIATE_TEST_SUITE_P.
struct PrintedName {
  template <typename Param>
  std::string operator()(const testing::TestParamInfo<Param>& info) const {
    return CaseName(testing::PrintToString(info.param));
  }
};

}  // namespace testing_support
