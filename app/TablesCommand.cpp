#include "TablesCommand.h"

#include <exception>
#include <filesystem>
#include <ostream>

#include "tables/TableSchemas.h"
#include "tables/tool/TableBuild.h"
#include "tables/tool/TableCheck.h"
#include "tables/tool/TableCsv.h"
#include "tables/tool/TableFile.h"

namespace fs = std::filesystem;

namespace {
constexpr int kFailed = 1;
constexpr int kUsage = 2;

constexpr const char* kUsageText =
    "usage: citysweep tables <command> [--help]\n"
    "\n"
    "commands:\n"
    "  build <csv-dir> <out-dir>   compile every <table>.csv into <out-dir>/<table>.bytes\n"
    "  dump <file.bytes>           print a compiled table file as CSV\n"
    "  check <dir>                 check the compiled table files the game reads\n";

constexpr const char* kBuildHelp =
    "usage: citysweep tables build <csv-dir> <out-dir>\n"
    "\n"
    "Compiles every <table>.csv of <csv-dir> into <out-dir>/<table>.bytes, the\n"
    "files the game loads as ExcelData/<table>. A CSV has a header row with the\n"
    "table's column names in order, then one row per line, ints and floats in\n"
    "plain decimal. Every CSV is read before anything is written: when one is\n"
    "wrong, each error names the file, line, row and column, nothing is written\n"
    "and the exit code is 1.\n";

constexpr const char* kDumpHelp =
    "usage: citysweep tables dump <file.bytes>\n"
    "\n"
    "Prints a compiled table file as CSV (header and rows); the file name says\n"
    "which table it is. A damaged or short file is an error naming the file,\n"
    "row, column and byte offset, with exit code 1; so is a file that check\n"
    "rejects, whose rows are still printed.\n";

constexpr const char* kCheckHelp =
    "usage: citysweep tables check <dir>\n"
    "\n"
    "Checks the compiled binary table files (.bytes, as written by build) in\n"
    "<dir> for the seven tables the game reads: each present and readable,\n"
    "keys exactly 1 to N, rows for every level the game reaches (tools, speed\n"
    "and garbage 1-20, player level 1-35, streetlamp and bus 1-5), offline\n"
    "rewards with Timer strictly ascending by Id, and positive prices, rewards\n"
    "and bus intervals. Prints each problem and exits with 1 when there is one.\n";

int Usage(std::ostream& err, const std::string& problem, const char* help) {
  err << "citysweep tables: " << problem << "\n\n" << help;
  return kUsage;
}

int Build(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) return Usage(err, "build takes <csv-dir> <out-dir>", kBuildHelp);
  const TableBuildResult result = BuildTables(args[0], args[1]);
  for (const std::string& error : result.errors) err << error << '\n';
  if (!result.errors.empty()) return kFailed;
  out << result.written.size() << " table files written to " << args[1] << '\n';
  return 0;
}

int Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) return Usage(err, "dump takes one <file.bytes>", kDumpHelp);
  const fs::path file = args[0];
  const TableSchema* schema = FindTableSchema(file.stem().string());
  if (!schema || file.extension() != ".bytes") {
    err << file.string() << ": no table is named \"" << file.stem().string()
        << "\"; a table file is <table>.bytes\n";
    return kFailed;
  }
  if (!fs::exists(file)) {
    err << file.string() << ": no such file\n";
    return kFailed;
  }
  const auto bytes = ReadWholeFile(file);
  if (!bytes) {
    err << file.string() << ": cannot be read\n";
    return kFailed;
  }
  WriteTableCsv(*schema, DecodeTable(*schema, bytes, file.string()).rows, out);
  // What it holds is shown, and a file the game could not run with fails.
  const auto problems = CheckTableBytes(*schema, bytes, file.string());
  for (const std::string& problem : problems) err << problem << '\n';
  return problems.empty() ? 0 : kFailed;
}

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) return Usage(err, "check takes one <dir>", kCheckHelp);
  if (!fs::is_directory(args[0])) {
    err << args[0] << ": not a folder\n";
    return kFailed;
  }
  const auto problems = CheckTables(args[0]);
  for (const std::string& problem : problems) err << problem << '\n';
  if (!problems.empty()) return kFailed;
  out << "The table files in " << args[0] << " are fit for the game.\n";
  return 0;
}

bool AsksForHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}
}  // namespace

int RunTablesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  struct Command {
    const char* name;
    const char* help;
    int (*run)(const std::vector<std::string>&, std::ostream&, std::ostream&);
  };
  static const Command commands[] = {
      {"build", kBuildHelp, Build}, {"dump", kDumpHelp, Dump}, {"check", kCheckHelp, Check}};

  if (args.empty()) return Usage(err, "a command is needed", kUsageText);
  if (args[0] == "--help" || args[0] == "-h") {
    out << kUsageText;
    return 0;
  }
  for (const Command& command : commands) {
    if (args[0] != command.name) continue;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (AsksForHelp(rest)) {
      out << command.help;
      return 0;
    }
    try {
      return command.run(rest, out, err);
    } catch (const std::exception& e) {
      err << e.what() << '\n';
      return kFailed;
    }
  }
  return Usage(err, "unknown command \"" + args[0] + "\"", kUsageText);
}
