#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

// The exit status of a command that ran and failed; a usage error is 2.
inline constexpr int kCommandFailed = 1;

// What every citysweep command shares: -h and --help, --version, "--name value"
// and "--name=value". Call before declaring options and sub-commands.
void PrepareCommand(CLI::App& app);

// A sub-command of `parent`, prepared as above, with `help` below its options.
CLI::App& AddCommand(CLI::App& parent, const std::string& name, const std::string& summary,
                     const std::string& help);

// Reads `args`, the words after the command's name. Help and the version go
// to `out` (status 0); a usage error goes to `err` naming the command and
// the offending word (status 2). Returns nothing when the command is to run.
std::optional<int> ParseCommand(CLI::App& app, const std::vector<std::string>& args,
                                std::ostream& out, std::ostream& err);
// As ParseCommand, for a command that only groups its sub-commands: naming
// none is a usage error that lists them, followed by the help.
std::optional<int> ParseGroupCommand(CLI::App& app, const std::vector<std::string>& args,
                                     std::ostream& out, std::ostream& err);

// A number within [min, max]; the errors write numbers as people do.
CLI::Validator NumberIn(double min, double max);
// A whole number within [min, max].
CLI::Validator WholeNumberIn(double min, double max);
