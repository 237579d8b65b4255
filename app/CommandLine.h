#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

// What every citysweep command shares: -h and --help, --version, "--name value"
// and "--name=value". Call before declaring options and sub-commands.
void PrepareCommand(CLI::App& app);

// Reads `args`, the words after the command's name. Help and the version go
// to `out` (status 0); a usage error goes to `err` naming the command and
// the offending word (status 2). Returns nothing when the command is to run.
std::optional<int> ParseCommand(CLI::App& app, const std::vector<std::string>& args,
                                std::ostream& out, std::ostream& err);

// A number within [min, max]; the errors write numbers as people do.
CLI::Validator NumberIn(double min, double max);
// A whole number within [min, max].
CLI::Validator WholeNumberIn(double min, double max);
