#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testing_support {

// The largest magnitude among 16-bit samples.
int Peak(const std::vector<std::int16_t>& samples);

// The rises through zero within [from, to): one per period of a plain tone.
int Periods(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to);

}  // namespace testing_support
