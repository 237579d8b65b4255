#pragma once

#include <stdexcept>

// A table file or CSV that the table tool cannot take; the message names the
// file and where in it.
class TableToolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
