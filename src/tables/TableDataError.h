#pragma once

#include <stdexcept>

// A registered table whose keys are not exactly 1 to its row count.
class TableDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
