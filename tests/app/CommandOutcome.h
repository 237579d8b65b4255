#pragma once

#include <string>
#include <vector>

namespace app_testing {

// What a command run in the test's process ended with and wrote.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome Sim(const std::vector<std::string>& args);
Outcome Play(const std::vector<std::string>& args);

}  // namespace app_testing
