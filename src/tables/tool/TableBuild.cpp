/*
 * Turns a folder of CSV tables into binary table files in two passes. The first compiles every CSV
 * in memory and gathers the errors of all of them, so one run can report several bad files. The
 * second starts only when there are no errors and writes the results one by one. A TableToolError
 * ends only its own CSV in the first pass, but the whole build in the second.
 */
#include "tables/tool/TableBuild.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

#include "tables/TableSchemas.h"
#include "tables/tool/TableCheck.h"
#include "tables/tool/TableCsv.h"
#include "tables/tool/TableFile.h"
#include "tables/tool/TableToolError.h"

namespace fs = std::filesystem;

namespace {
struct CompiledTable {
  fs::path output;
  std::vector<std::uint8_t> bytes;
};

std::vector<fs::path> CsvFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    // Subfolders are not searched, and the extension must be ".csv" in lower case.
    if (entry.is_regular_file() && entry.path().extension() == ".csv")
      files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting gives errors and written files the same order on each
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

// Also checks the rows as `tables check` does; `problems` says what the game
// could not run with.
CompiledTable Compile(const fs::path& csv, const fs::path& outDir,
                      std::vector<std::string>& problems) {
  const std::string label = csv.string();
  const std::string name = csv.stem().string();
  const TableSchema* schema = FindTableSchema(name);
  if (!schema) throw TableToolError(label + ": no table is named \"" + name + "\"");
  // Binary mode hands the parser the file's line ends unchanged on every platform.
  std::ifstream in(csv, std::ios::binary);
  if (!in.is_open()) throw TableToolError(label + ": cannot be read");
  // The extra parentheses keep this from being read as a function declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<CellRow> rows = ParseTableCsv(*schema, text, label);
  // Passed back and not thrown, so that the caller can report every problem of the table and not
  // just the first.
  problems = CheckTableRows(*schema, rows, label);
  return {outDir / (name + ".bytes"), EncodeTable(*schema, rows)};
}

// Writes beside the target and renames, so the target is either the old file
// or the complete new one.
void WriteWhole(const CompiledTable& table) {
  fs::path temporary = table.output;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(table.bytes.data()),
              static_cast<std::streamsize>(table.bytes.size()));
    // Closing flushes the last bytes, so a failure there is still seen by the test below.
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      throw TableToolError(table.output.string() + ": cannot be written");
    }
  }
  std::error_code error;
  fs::rename(temporary, table.output, error);
  if (error) {
    fs::remove(temporary, error);
    throw TableToolError(table.output.string() + ": cannot be written: " + error.message());
  }
}
}  // namespace

TableBuildResult BuildTables(const fs::path& csvDir, const fs::path& outDir) {
  TableBuildResult result;
  if (!fs::is_directory(csvDir)) {
    result.errors.push_back(csvDir.string() + ": not a folder");
    return result;
  }
  std::vector<CompiledTable> tables;
  for (const fs::path& csv : CsvFiles(csvDir)) {
    try {
      std::vector<std::string> problems;
      tables.push_back(Compile(csv, outDir, problems));
      result.errors.insert(result.errors.end(), problems.begin(), problems.end());
    } catch (const TableToolError& e) {
      result.errors.push_back(e.what());
    }
  }
  // When every CSV failed, the errors already say why, so this line is only for a folder without
  // any.
  if (tables.empty() && result.errors.empty()) {
    result.errors.push_back(csvDir.string() + ": no .csv files");
  }
  if (!result.errors.empty()) return result;

  std::error_code error;
  fs::create_directories(outDir, error);
  if (error) {
    result.errors.push_back(outDir.string() + ": cannot be created: " + error.message());
    return result;
  }
  for (const CompiledTable& table : tables) {
    try {
      WriteWhole(table);
      result.written.push_back(table.output);
    } catch (const TableToolError& e) {
      result.errors.push_back(e.what());
      // Tables renamed before the failure stay in place and stay listed in `written`; the later
      // ones are not tried.
      return result;
    }
  }
  return result;
}
