#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The texts of the error lines logged so far.
std::vector<std::string> ErrorLines();

// How many lines logged so far read exactly `text`.
int LinesReading(const std::string& text);

// How many lines logged so far contain `part`.
int LinesContaining(const std::string& part);

}  // namespace testing_support
