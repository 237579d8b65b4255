/*
 * Parses one of three subcommands and runs it on table files. RunTablesCommand fills two shared
 * paths from the words, then hands them to Build, Dump or Check. Each prints its result on `out`
 * and its problems on `err`, and returns 0 or kCommandFailed. Reading, compiling and checking are
 * left to the functions under tables/, which hand back their problems as text; a standard
 * exception on the way ends as one line on `err`.
 */
#include "TablesCommand.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <ostream>

#include "CommandLine.h"

#include "tables/TableSchemas.h"
#include "tables/tool/TableBuild.h"
#include "tables/tool/TableCheck.h"
#include "tables/tool/TableCsv.h"
#include "tables/tool/TableFile.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kBuildHelp =
    "Compiles every <table>.csv of <csv-dir> into <out-dir>/<table>.bytes, the\n"
    "files the game loads as ExcelData/<table>. A CSV has a header row with the\n"
    "table's column names in order, then one row per line, ints and floats in\n"
    "plain decimal. Every CSV is read before anything is written: when one is\n"
    "wrong, each error names the file, line, row and column, nothing is written\n"
    "and the exit code is 1.";

constexpr const char* kDumpHelp =
    "Prints a compiled table file as CSV (header and rows); the file name says\n"
    "which table it is. A damaged or short file is an error naming the file,\n"
    "row, column and byte offset, with exit code 1; so is a file that check\n"
    "rejects, whose rows are still printed.";

constexpr const char* kCheckHelp =
    "Checks the compiled binary table files (.bytes, as written by build) in\n"
    "<dir> for the eight tables the game reads: each present and readable,\n"
    "keys exactly 1 to N, rows for every level the game reaches (tools, speed\n"
    "and garbage 1-20, player level 1-35, streetlamp and bus 1-5), offline\n"
    "rewards with Timer strictly ascending by Id, and positive prices, rewards\n"
    "and bus intervals. Prints each problem and exits with 1 when there is one.";

int Build(const fs::path& csvDir, const fs::path& outDir, std::ostream& out, std::ostream& err) {
  const TableBuildResult result = BuildTables(csvDir, outDir);
  // An empty error list is the sole sign of success here, so it is tested before the count of
  // written files is reported.
  for (const std::string& error : result.errors) err << error << '\n';
  if (!result.errors.empty()) return kCommandFailed;
  out << result.written.size() << " table files written to " << outDir.string() << '\n';
  return 0;
}

int Dump(const fs::path& file, std::ostream& out, std::ostream& err) {
  const TableSchema* schema = FindTableSchema(file.stem().string());
  // Tested before the schema: a table's .csv has a known stem, so it would pass the name test and
  // go on to be decoded as binary.
  if (file.extension() != ".bytes") {
    err << file.string() << ": dump reads a compiled <table>.bytes file, as tables build writes "
        << "it (the build's own are in ExcelData/)\n";
    return kCommandFailed;
  }
  if (!schema) {
    err << file.string() << ": no table is named \"" << file.stem().string() << "\"\n";
    return kCommandFailed;
  }
  if (!fs::exists(file)) {
    err << file.string() << ": no such file\n";
    return kCommandFailed;
  }
  const auto bytes = ReadWholeFile(file);
  if (!bytes) {
    err << file.string() << ": cannot be read\n";
    return kCommandFailed;
  }
  // Only the rows are taken from the decoding. What is wrong with the bytes comes from
  // CheckTableBytes afterwards, and the exit code rests on that list alone.
  WriteTableCsv(*schema, DecodeTable(*schema, bytes, file.string()).rows, out);
  // What it holds is shown, and a file the game could not run with fails.
  const auto problems = CheckTableBytes(*schema, bytes, file.string());
  for (const std::string& problem : problems) err << problem << '\n';
  return problems.empty() ? 0 : kCommandFailed;
}

int Check(const fs::path& dir, std::ostream& out, std::ostream& err) {
  if (!fs::is_directory(dir)) {
    err << dir.string() << ": not a folder\n";
    return kCommandFailed;
  }
  const auto problems = CheckTables(dir);
  const auto isSource = [](const fs::directory_entry& entry) {
    return entry.path().extension() == ".csv";
  };
  const auto isCompiled = [](const fs::directory_entry& entry) {
    return entry.path().extension() == ".bytes";
  };
  // One hint replaces the problem list when the folder has a .csv and no .bytes; a single .bytes
  // file brings the full list back. A directory_iterator is single-pass, so each search opens its
  // own, and `{}` is the end iterator.
  if (!problems.empty() && std::none_of(fs::directory_iterator(dir), {}, isCompiled) &&
      std::any_of(fs::directory_iterator(dir), {}, isSource)) {
    err << dir.string() << ": holds the tables' sources (.csv), not compiled .bytes files; "
        << "citysweep tables build " << dir.string() << " OUT-DIR compiles them\n";
    return kCommandFailed;
  }
  for (const std::string& problem : problems) err << problem << '\n';
  if (!problems.empty()) return kCommandFailed;
  out << "The table files in " << dir.string() << " are fit for the game.\n";
  return 0;
}
}  // namespace

int RunTablesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app("Builds, dumps or checks the balance table files.", "citysweep tables");
  PrepareCommand(app);
  // Shared by the subcommands: `first` is build's csv-dir, dump's file or check's dir, and
  // `second` is set by build alone.
  fs::path first, second;
  CLI::App& build = AddCommand(
      app, "build", "compile every <table>.csv into <out-dir>/<table>.bytes", kBuildHelp);
  build.add_option("csv-dir", first, "folder of <table>.csv files")->required()->type_name("DIR");
  build.add_option("out-dir", second, "folder to write <table>.bytes into")
      ->required()
      ->type_name("DIR");
  CLI::App& dump = AddCommand(app, "dump", "print a compiled table file as CSV", kDumpHelp);
  dump.add_option("file", first, "a <table>.bytes file")->required()->type_name("FILE");
  CLI::App& check =
      AddCommand(app, "check", "check the compiled table files the game reads", kCheckHelp);
  check.add_option("dir", first, "folder of <table>.bytes files")->required()->type_name("DIR");
  // A status here ends the command before any table file is touched; without one, the paths are
  // filled in and parsed() tells which subcommand was named.
  if (const auto status = ParseGroupCommand(app, args, out, err)) return *status;

  try {
    if (build.parsed()) return Build(first, second, out, err);
    if (dump.parsed()) return Dump(first, out, err);
    // Reached when neither build nor dump was parsed, which leaves check.
    return Check(first, out, err);
  } catch (const std::exception& e) {
    err << e.what() << '\n';
    return kCommandFailed;
  }
}
