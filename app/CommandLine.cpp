#include "CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <utility>

#include "HumanNumber.h"

namespace {

// The command as the player typed it, down to the sub-command that was
// reached; one that reads its own words reports its own errors.
std::string CommandName(const CLI::App& app) {
  std::string name = app.get_name();
  for (const CLI::App* at = &app; !at->get_subcommands().empty();) {
    at = at->get_subcommands().front();
    if (at->get_prefix_command()) break;
    name += " " + at->get_name();
  }
  return name;
}

// The first word no option took, with what kind of word it is; a command
// that reads its own words (a prefix command) keeps them.
std::optional<std::string> StrayWord(CLI::App& app) {
  const std::vector<std::string> extra = app.remaining();
  if (!extra.empty()) {
    const std::string& word = extra.front();
    if (word.size() > 1 && word[0] == '-') return "unknown option '" + word + "'";
    const bool takesCommands = !app.get_subcommands([](CLI::App*) { return true; }).empty();
    return (takesCommands ? "unknown command '" : "unexpected word '") + word + "'";
  }
  for (CLI::App* command : app.get_subcommands()) {
    if (command->get_prefix_command()) continue;
    if (auto problem = StrayWord(*command)) return problem;
  }
  return std::nullopt;
}

// The words before and after `separator`: CLI11 says "--save excludes --fresh".
std::pair<std::string, std::string> Around(const std::string& message,
                                           const std::string& separator) {
  const std::size_t at = message.find(separator);
  if (at == std::string::npos) return {message, ""};
  return {message.substr(0, at), message.substr(at + separator.size())};
}

std::optional<double> ReadNumber(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Plain digits, as the whole-number conversion reads them: no point, no exponent.
bool IsWholeNumber(const std::string& text) {
  const std::size_t digits = text.starts_with('-') ? 1 : 0;
  return text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
}

CLI::Validator NumberCheck(double min, double max, bool whole) {
  const std::string range = HumanNumber(min) + " to " + HumanNumber(max);
  return CLI::Validator(
      [=](const std::string& text) -> std::string {
        const std::optional<double> value = ReadNumber(text);
        if (!value) return "expected a number, got '" + text + "'";
        if (whole && !IsWholeNumber(text)) return "expected a whole number, got '" + text + "'";
        if (*value < min || *value > max) return text + " is outside " + range;
        return "";
      },
      range);
}

// Whether a word after "--" could be anything but stray: some (sub-)command takes words.
bool TakesWords(const CLI::App& app) {
  if (!app.get_options([](const CLI::Option* o) { return o->get_positional(); }).empty()) {
    return true;
  }
  for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
    if (TakesWords(*command)) return true;
  }
  return false;
}

// What CLI11 reads too loosely or words too rawly: a value after "--" for a
// command that takes none, "--name=" with nothing after the '=', a value
// given to a flag. A trailing "--" is dropped from `words`.
std::optional<std::string> LooseWord(const CLI::App& app, std::vector<std::string>& words) {
  const auto separator = std::find(words.begin(), words.end(), "--");
  if (separator != words.end() && !TakesWords(app)) {
    if (separator + 1 != words.end()) {
      return "unexpected word '" + *(separator + 1) + "' after --, which ends the options";
    }
    words.erase(separator);
  }
  for (const std::string& word : words) {
    if (word == "--") break;
    const std::size_t equals = word.find('=');
    if (!word.starts_with("--") || equals == std::string::npos) continue;
    const std::string name = word.substr(0, equals);
    const CLI::Option* option = app.get_option_no_throw(name);
    if (!option) continue;
    if (option->get_expected_max() == 0) {
      return name + " takes no value, got '" + word.substr(equals + 1) + "'";
    }
    if (equals + 1 == word.size()) return name + " needs a value (nothing after the '=')";
  }
  return std::nullopt;
}

constexpr std::size_t kLineWidth = 80;

// `text` broken at spaces into lines of at most `width` characters.
std::vector<std::string> Wrapped(const std::string& text, std::size_t width) {
  std::vector<std::string> lines(1);
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t to = text.find(' ', from);
    if (to == std::string::npos) to = text.size();
    const std::string word = text.substr(from, to - from);
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width)
      lines.emplace_back();
    lines.back() += (lines.back().empty() ? "" : " ") + word;
    from = to + 1;
  }
  return lines;
}

// Help as CLI11 lays it out, with each option's description wrapped beside its
// name and only the value's kind after the name (the ranges and exclusions are
// said in the words or in the error).
class HelpLayout : public CLI::Formatter {
 public:
  std::string make_option(const CLI::Option* option, bool positional) const override {
    const std::string name = "  " + make_option_name(option, positional) + make_option_opts(option);
    const std::size_t column = get_column_width();
    std::string text = name;
    const std::vector<std::string> lines = Wrapped(make_option_desc(option), kLineWidth - column);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i == 0 && name.size() + 2 <= column) {
        text += std::string(column - name.size(), ' ') + lines[i] + '\n';
      } else {
        text += (i == 0 ? "\n" : "") + std::string(column, ' ') + lines[i] + '\n';
      }
    }
    return text;
  }

  std::string make_description(const CLI::App* app) const override {
    const std::string text = CLI::Formatter::make_description(app);
    return text.empty() ? text : text + '\n';
  }

  std::string make_option_opts(const CLI::Option* option) const override {
    if (option->get_type_size() == 0) return "";
    const std::string kind = option->get_type_name();
    return " " + kind.substr(0, kind.find(':'));
  }
};

}  // namespace

void PrepareCommand(CLI::App& app) {
  app.set_version_flag("--version", "citysweep " CITYSWEEP_VERSION);
  // Unknown words are kept so that the error can say which kind they are.
  app.allow_extras();
  app.formatter(std::make_shared<HelpLayout>());
  app.get_formatter()->column_width(24);
}

CLI::App& AddCommand(CLI::App& parent, const std::string& name, const std::string& summary,
                     const std::string& help) {
  CLI::App& command = *parent.add_subcommand(name, summary);
  PrepareCommand(command);
  command.footer(help);
  return command;
}

std::optional<int> ParseCommand(CLI::App& app, const std::vector<std::string>& args,
                                std::ostream& out, std::ostream& err) {
  std::string problem;
  std::vector<std::string> words = args;
  try {
    if (const auto loose = LooseWord(app, words)) {
      problem = *loose;
    } else {
      std::vector<std::string> reversed(words.rbegin(), words.rend());
      app.parse(reversed);
      const std::optional<std::string> stray = StrayWord(app);
      if (!stray) return std::nullopt;
      problem = *stray;
    }
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << '\n';
    return 0;
  } catch (const CLI::ExcludesError& e) {
    const auto [first, second] = Around(e.what(), " excludes ");
    problem = "give " + first + " or " + second + ", not both";
  } catch (const CLI::RequiresError& e) {
    const auto [first, second] = Around(e.what(), " requires ");
    problem = first + " needs " + second;
  } catch (const CLI::ArgumentMismatch& e) {
    const std::string message = e.what();
    problem = message.substr(0, message.find(':')) + " needs a value";
  } catch (const CLI::ParseError& e) {
    problem = e.what();
  }
  const std::string name = CommandName(app);
  err << name << ": " << problem << "\n(see " << name << " --help)\n";
  return 2;
}

std::optional<int> ParseGroupCommand(CLI::App& app, const std::vector<std::string>& args,
                                     std::ostream& out, std::ostream& err) {
  if (const auto status = ParseCommand(app, args, out, err)) return status;
  if (!app.get_subcommands().empty()) return std::nullopt;
  const std::vector<CLI::App*> commands = app.get_subcommands([](CLI::App*) { return true; });
  std::string names;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    names += (i == 0 ? "" : i + 1 == commands.size() ? " or " : ", ") + commands[i]->get_name();
  }
  err << CommandName(app) << ": a command is needed: " << names << "\n\n" << app.help();
  return 2;
}

CLI::Validator NumberIn(double min, double max) {
  return NumberCheck(min, max, false);
}
CLI::Validator WholeNumberIn(double min, double max) {
  return NumberCheck(min, max, true);
}
