#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// The options of one sub-command: "--name value" pairs and "--flag" switches.
// Anything else, or a name the command does not know, is a usage error.
class Options {
 public:
  struct Spec {
    std::set<std::string> valued;    // take a value: --seconds 60
    std::set<std::string> switches;  // stand alone: --help
  };

  // Throws UsageError naming the offending word.
  Options(const std::vector<std::string>& args, const Spec& spec);

  bool has(const std::string& name) const;
  std::optional<std::string> text(const std::string& name) const;
  // The value as a number; throws UsageError when it is not one or is out of [min, max].
  std::optional<double> number(const std::string& name, double min, double max) const;

 private:
  std::map<std::string, std::string> values_;
  std::set<std::string> switches_;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the words of sub-command `command`: "--help" prints `usage` to `out`;
// a usage error (from the options or from `read`) goes to `err` naming the
// command. Returns the exit status to end with, or nothing when the command
// is to run with what `read` took from the options.
std::optional<int> ReadCommandLine(const std::string& command, const std::vector<std::string>& args,
                                   const Options::Spec& spec, const char* usage, std::ostream& out,
                                   std::ostream& err,
                                   const std::function<void(const Options&)>& read);
