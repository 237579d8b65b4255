/*
 * Measures loudness and pitch by simple scans over the samples.
 */
#include "support/Waveform.h"

#include <algorithm>
#include <cstdlib>

namespace testing_support {

int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  // Widened first, so -32768 gives 32768.
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

int Periods(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  int count = 0;
  for (std::size_t i = from + 1; i < to && i < samples.size(); ++i) {
    // Needs the previous sample, so a rise into `from` itself is not counted.
    count += samples[i - 1] < 0 && samples[i] >= 0;
  }
  return count;
}

}  // namespace testing_support
