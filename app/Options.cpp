/*
 * Turns the words after a sub-command into looked-up options, and usage errors into exit status 2.
 * ReadCommandLine builds an Options from the words, answers --help itself, and otherwise hands the
 * options to the caller's `read`, whose UsageErrors it catches along with the constructor's.
 */
#include "Options.h"

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>

Options::Options(const std::vector<std::string>& args, const Spec& spec) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (spec.switches.contains(word)) {
      switches_.insert(word);
    } else if (spec.valued.contains(word)) {
      // The next word is taken as the value whatever it looks like, so "--seconds --help" stores
      // "--help" and shows no help. A repeated option keeps its last value.
      if (i + 1 >= args.size()) throw UsageError(word + " needs a value");
      values_[word] = args[++i];
    } else {
      throw UsageError("unknown option '" + word + "'");
    }
  }
}

bool Options::has(const std::string& name) const {
  return switches_.contains(name) || values_.contains(name);
}

std::optional<std::string> Options::text(const std::string& name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::optional<double> Options::number(const std::string& name, double min, double max) const {
  const auto value = text(name);
  if (!value) return std::nullopt;
  char* end = nullptr;
  const double parsed = std::strtod(value->c_str(), &end);
  // An empty value needs its own test, since strtod leaves `end` on the terminator there too;
  // "60s" stops at the 's'. NaN must go here because it would pass both range comparisons.
  if (value->empty() || *end != '\0' || !std::isfinite(parsed)) {
    throw UsageError(name + ": expected a number, got '" + *value + "'");
  }
  if (parsed < min || parsed > max) {
    std::ostringstream message;
    message << name << ": " << *value << " is outside " << min << " to " << max;
    throw UsageError(message.str());
  }
  return parsed;
}

std::optional<int> ReadCommandLine(const std::string& command, const std::vector<std::string>& args,
                                   const Options::Spec& spec, const char* usage, std::ostream& out,
                                   std::ostream& err,
                                   const std::function<void(const Options&)>& read) {
  try {
    const Options options(args, spec);
    if (options.has("--help")) {
      out << usage;
      return 0;
    }
    read(options);
  } catch (const UsageError& e) {
    err << "citysweep " << command << ": " << e.what() << "\n(see citysweep " << command
        << " --help)\n";
    return 2;
  }
  return std::nullopt;
}
