/*
 * Tests the tables command, which compiles CSV sources to .bytes files, dumps them back to CSV and
 * checks compiled folders, along with the warning about stale tables. Most tests call RunTables
 * and compare the exit code, both streams and the files left in temporary folders. The project's
 * real compiled tables serve as reference: they are dumped and rebuilt, cut short to make damaged
 * files, or dumped to get a valid CSV that is then spoiled in one place. Code 2 stands for a bad
 * command line and 1 for bad or missing data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "TableFreshness.h"
#include "TablesCommand.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing_support::TempDir;

// CITYSWEEP_RESOURCE_DIR is a macro that the build must define. The tests only read from this
// folder and write to temporary ones.
const fs::path kRealTables = fs::path(CITYSWEEP_RESOURCE_DIR) / "ExcelData";

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

Outcome RunTables(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunTablesCommand(args, out, err);
  return {code, out.str(), err.str()};
}

// Binary mode matters, as compiled tables are compared byte for byte and cut at exact offsets.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Directory order is unspecified, so callers look only at the number of names, at emptiness or at
// a single expected name.
std::vector<std::string> FileNames(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  return names;
}

TEST(TablesCommandTest, HelpGoesToOutAndBadCommandLinesToErr) {
  const struct {
    std::vector<std::string> args;
    int code;
    std::string out;
    // An empty out or err is a demand that the stream stays empty, not a field left unchecked;
    // other values need only occur somewhere in the stream.
    std::string err;
  } cases[] = {
      {{"--help"}, 0, "Usage: citysweep tables [OPTIONS] [SUBCOMMAND]", ""},
      {{"-h"}, 0, "  build ", ""},
      {{"build", "--help"}, 0, "Usage: citysweep tables build [OPTIONS] csv-dir out-dir", ""},
      {{"dump", "x.bytes", "--help"}, 0, "Usage: citysweep tables dump [OPTIONS] file", ""},
      {{"check", "-h"}, 0, "compiled binary table files", ""},
      {{"dump", "--version"}, 0, "citysweep " CITYSWEEP_VERSION "\n", ""},
      {{}, 2, "", "citysweep tables: a command is needed: build, dump or check"},
      {{"frob"}, 2, "", "citysweep tables: unknown command 'frob'"},
      {{"build", "only-one"}, 2, "", "citysweep tables build: out-dir is required"},
      {{"dump"}, 2, "", "citysweep tables dump: file is required"},
      {{"check", "a", "b"}, 2, "", "citysweep tables check: unexpected word 'b'"},
      {{"check", "--fix", "a"}, 2, "", "citysweep tables check: unknown option '--fix'"},
  };
  for (const auto& c : cases) {
    // Adds the argument list to any failure message, since the cases have no names of their own.
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Outcome outcome = RunTables(c.args);
    EXPECT_EQ(outcome.code, c.code);
    if (c.out.empty())
      EXPECT_EQ(outcome.out, "");
    else
      EXPECT_THAT(outcome.out, HasSubstr(c.out));
    if (c.err.empty())
      EXPECT_EQ(outcome.err, "");
    else
      EXPECT_THAT(outcome.err, HasSubstr(c.err));
  }
}

TEST(TablesCommandTest, DumpThenBuildGivesBackTheSameFiles) {
  TempDir csvs, built;
  for (const auto& entry : fs::directory_iterator(kRealTables)) {
    if (entry.path().extension() != ".bytes") continue;
    const Outcome dumped = RunTables({"dump", entry.path().string()});
    ASSERT_EQ(dumped.code, 0) << dumped.err;
    csvs.Write(entry.path().stem().string() + ".csv", dumped.out);
  }
  // Without this count, a missing or empty resource folder would let the comparison loop below
  // pass without comparing anything.
  ASSERT_EQ(FileNames(csvs.path()).size(), 17u);

  // The ExcelData folder does not exist yet under built, so the build has to create its output
  // folder.
  const Outcome build = RunTables({"build", csvs.path().string(), (built / "ExcelData").string()});
  ASSERT_EQ(build.code, 0) << build.err;
  EXPECT_THAT(build.out, HasSubstr("17 table files written"));
  for (const auto& entry : fs::directory_iterator(built / "ExcelData")) {
    SCOPED_TRACE(entry.path().filename());
    // Equal bytes, not just equal values: nothing may get lost or reformatted on the way through
    // CSV.
    EXPECT_EQ(ReadFile(entry.path()), ReadFile(kRealTables / entry.path().filename()));
  }
}

TEST(TablesCommandTest, ABadCsvFailsTheBuildAndWritesNothing) {
  TempDir csvs, out;
  csvs.Write("LevelUpPriceModel_Price.csv", "Lv,BasePrice,LvPice\n1,1,20\n");
  csvs.Write("LevelUpCarModel_Car.csv", "Lv,LvPice\n1,100\n2,300\n3,lots\n");
  csvs.Write("NoSuchTable.csv", "Lv\n1\n");
  // An older output file under the name of the failing table shows whether the build touches its
  // target before all sources have passed.
  const fs::path previous = out.Write("LevelUpCarModel_Car.bytes", "the previous build");

  const Outcome build = RunTables({"build", csvs.path().string(), out.path().string()});
  EXPECT_EQ(build.code, 1);
  EXPECT_THAT(build.err, HasSubstr("LevelUpCarModel_Car.csv: line 4, row 3, column 2 (LvPice): "
                                   "\"lots\" is not a float"));
  // Both faulty files are reported by the same run; the build does not stop at the first one.
  EXPECT_THAT(build.err, HasSubstr("NoSuchTable.csv: no table is named \"NoSuchTable\""));
  EXPECT_EQ(build.out, "");
  EXPECT_THAT(FileNames(out.path()), testing::ElementsAre("LevelUpCarModel_Car.bytes"));
  EXPECT_EQ(ReadFile(previous), "the previous build");
}

// The build checks each CSV as `tables check` checks the compiled files: a
// table the game could not run with fails the build, naming file, row and column.
TEST(TablesCommandTest, ABuildFailsOnATableTheGameCouldNotRunWith) {
  const std::string csv =
      RunTables({"dump", (kRealTables / "LevelUpToolsModel_ToolPrice.bytes").string()}).out;
  // Includes the newline, so data lines can be appended directly and csv.substr(header.size())
  // starts at the first data row.
  const std::string header = csv.substr(0, csv.find('\n') + 1);
  const auto lines = [&](int from, int to) {  // data lines from..to, 1-based
    std::istringstream in(csv.substr(header.size()));
    std::string kept, line;
    for (int n = 1; std::getline(in, line); ++n) {
      // getline strips the newline, so it is added back; the kept lines can then be joined with
      // other pieces.
      if (n >= from && n <= to) kept += line + "\n";
    }
    return kept;
  };
  const struct {
    const char* name;
    std::string text;
    std::string error;
  } cases[] = {
      {"a missing level", header + lines(1, 6) + lines(8, 20),
       "keys must be exactly 1 to 19, but Lv 7 is missing"},
      {"a duplicate key", header + lines(1, 20) + lines(20, 20),
       "row 21 (Lv 20) repeats the key of row 20"},
      {"a negative price", header + lines(1, 2) + "3,5,-40\n" + lines(4, 20),
       "row 3 (Lv 3): LvPice is -40, it must be greater than 0"},
      {"a truncated file", header + lines(1, 9) + "10,2",
       "line 11, row 10: 2 values, the table has 3 columns"},
      {"an empty table", header, "0 rows, but the game reaches Lv 1 to 20: no row with Lv 1"},
      {"an infinite price", header + lines(1, 3) + "4,5,inf\n" + lines(5, 20),
       "line 5, row 4, column 3 (LvPice): \"inf\" is not a float in plain decimal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir csvs, out;
    const fs::path file = csvs.Write("LevelUpToolsModel_ToolPrice.csv", c.text);
    const Outcome build = RunTables({"build", csvs.path().string(), out.path().string()});
    EXPECT_EQ(build.code, 1);
    // The message has to begin its complaint with the full path of the CSV, so that it can be
    // found among several sources.
    EXPECT_THAT(build.err, HasSubstr(file.string() + ": "));
    EXPECT_THAT(build.err, HasSubstr(c.error));
    EXPECT_THAT(FileNames(out.path()), testing::IsEmpty());
  }
}

TEST(TablesCommandTest, DumpFailsOnAFileCheckRejectsAndSaysNoSuchFile) {
  TempDir dir;
  const std::string whole = ReadFile(kRealTables / "LevelUpToolsModel_ToolPrice.bytes");
  // The file is a 4-byte row count followed by 14 bytes for each row of this table, so this keeps
  // the count and 19 of the rows, 270 bytes in all.
  std::string short19 = whole.substr(0, 4 + 19 * 14);
  // The count is big-endian, so index 3 is its lowest byte. With 19 there the file reads without
  // an error and fails only because level 20 is missing.
  short19[3] = 19;
  const fs::path file = dir.Write("LevelUpToolsModel_ToolPrice.bytes", short19);
  const Outcome dump = RunTables({"dump", file.string()});
  EXPECT_EQ(dump.code, 1);
  // The rows are still printed although the exit code is 1: the file can be read, it is only unfit
  // for the game.
  EXPECT_THAT(dump.out, HasSubstr("Lv,BasePrice,LvPice\n1,"));
  EXPECT_THAT(dump.err, HasSubstr("no row with Lv 20"));

  const Outcome missing = RunTables({"dump", (dir / "LevelUpModel_LevelUp.bytes").string()});
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.err, (dir / "LevelUpModel_LevelUp.bytes").string() + ": no such file\n");
}

TEST(TablesCommandTest, DumpingADamagedFileNamesWhereItBreaks) {
  TempDir dir;
  const std::string whole = ReadFile(kRealTables / "LevelUpModel_LevelUp.bytes");
  // Keeps the count, the first row of 18 bytes and 9 bytes of the second, 31 in all. Row 2 starts
  // at offset 22, and the int at offset 28 finds only 3 of its 4 bytes.
  const fs::path cut = dir.Write("LevelUpModel_LevelUp.bytes", whole.substr(0, 4 + 18 + 9));

  const Outcome dump = RunTables({"dump", cut.string()});
  EXPECT_EQ(dump.code, 1);
  // A file that cannot be read to its end prints no rows at all, unlike one that reads well but
  // fails the check.
  EXPECT_EQ(dump.out, "");
  EXPECT_THAT(dump.err, HasSubstr(cut.string() +
                                  ": row 2 of 35: column LvExpectedReward: reading int at offset "
                                  "28: needs 4 bytes, 3 left"));

  // The table is looked up by the file's stem, so an unknown name is what gets reported, not the
  // empty content.
  const Outcome unknown = RunTables({"dump", dir.Write("Mystery.bytes", "").string()});
  EXPECT_EQ(unknown.code, 1);
  EXPECT_THAT(unknown.err, HasSubstr("no table is named \"Mystery\""));
}

TEST(TablesCommandTest, CheckPassesTheRealTablesAndFailsAnEmptyFolder) {
  const Outcome real = RunTables({"check", kRealTables.string()});
  EXPECT_EQ(real.code, 0) << real.err;
  EXPECT_EQ(real.err, "");

  TempDir empty;
  const Outcome none = RunTables({"check", empty.path().string()});
  EXPECT_EQ(none.code, 1);
  // Each absent table gets its own message, as two different names are found in the same output.
  EXPECT_THAT(none.err, HasSubstr("LevelUpModel_LevelUp.bytes: missing"));
  EXPECT_THAT(none.err, HasSubstr("LeevelStreetlampUpgrades_Decoration.bytes: missing"));
}

TEST(TablesCommandTest, SourcesGivenForCompiledFilesArePointedAtBuild) {
  TempDir dir;
  const fs::path csv = dir.Write("CarModel_Car.csv", "Id\n1\n");
  const Outcome dump = RunTables({"dump", csv.string()});
  EXPECT_EQ(dump.code, 1);
  EXPECT_THAT(dump.err, HasSubstr(csv.string() + ": dump reads a compiled <table>.bytes file"));

  const Outcome check = RunTables({"check", dir.path().string()});
  EXPECT_EQ(check.code, 1);
  // The whole text is compared, so the hint to use build must stand alone, without a "missing"
  // line for every table.
  EXPECT_EQ(check.err, dir.path().string() +
                           ": holds the tables' sources (.csv), not compiled .bytes files; "
                           "citysweep tables build " +
                           dir.path().string() + " OUT-DIR compiles them\n");
}

struct FreshnessCase {
  const char* name;
  // A smaller age means a newer file: a CSV aged 10 next to a table aged 20 was edited after the
  // table was compiled.
  int tableAge, csvAge, scriptAge;  // seconds before now
  const char* says;                 // empty: no warning
};

TEST(TableFreshness, WarnsWhenASourceIsNewerThanWhatIsMadeFromIt) {
  // The script may be slightly newer than the CSVs: 18 against 20 seconds gives no warning, as
  // happens when files are checked out together, while 20 against 100 does. A CSV newer than its
  // table by 10 seconds already warns.
  const FreshnessCase cases[] = {
      {"Current", 10, 20, 30, ""},
      {"CsvEdited", 20, 10, 30, "CarModel_Car.csv is newer than the compiled"},
      {"ScriptEdited", 10, 100, 20, "generate.py is newer than the CSVs it writes"},
      {"CheckedOutTogether", 10, 20, 18, ""},
  };
  for (const FreshnessCase& c : cases) {
    TempDir compiled, sources;
    // Taken once for all three files, so the gaps between their times are exactly those of the
    // case.
    const auto now = fs::file_time_type::clock::now();
    const auto age = [&now](int seconds) { return now - std::chrono::seconds(seconds); };
    // The time is set after the content is written, because writing would set it to the present
    // again.
    fs::last_write_time(compiled.Write("CarModel_Car.bytes", "x"), age(c.tableAge));
    fs::last_write_time(sources.Write("CarModel_Car.csv", "x"), age(c.csvAge));
    fs::last_write_time(sources.Write("generate.py", "x"), age(c.scriptAge));
    const auto warning = StaleTablesWarning(compiled.path(), sources.path());
    if (std::string(c.says).empty()) {
      // gtest evaluates the streamed part only when the expectation fails, that is when a warning
      // exists, so the dereference does not touch an empty value.
      EXPECT_FALSE(warning) << c.name << ": " << *warning;
    } else {
      ASSERT_TRUE(warning) << c.name;
      EXPECT_THAT(*warning, HasSubstr(c.says)) << c.name;
    }
  }
}

}  // namespace
