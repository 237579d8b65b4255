#pragma once

#include <cstdlib>

// A property every input must keep: an input that breaks it is a finding.
inline void Require(bool holds) {
  if (!holds) std::abort();
}
