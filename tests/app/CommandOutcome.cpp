/*
 * Runs the sim and play commands inside the test process on string streams, so a test can check
 * the exit status and both outputs together.
 */
#include "CommandOutcome.h"

#include <sstream>

#include "PlayCommand.h"
#include "SimCommand.h"

namespace app_testing {

Outcome Sim(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunSimCommand(args, out, err);
  return {status, out.str(), err.str()};
}

Outcome Play(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunPlayCommand(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace app_testing
