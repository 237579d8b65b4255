/*
 * Checks the tables that the game reads and returns the faults as lines of text. CheckTables and
 * CheckLoadedTables differ just in where the bytes come from; both go through CheckReadTables,
 * which hands each table to CheckTableBytes for decoding and then to CheckTableRows. The rules
 * themselves sit in TableChecker, driven by the bounds in the schema. Rule violations are
 * collected so that one run shows them together, while a decoding error ends the work on that
 * table alone.
 */
#include "tables/tool/TableCheck.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

#include "platform/resources/Resources.h"
#include "tables/ResourcesManager.h"
#include "tables/TableSchemas.h"
#include "tables/tool/TableFile.h"
#include "tables/tool/TableToolError.h"

namespace fs = std::filesystem;

namespace {
// A bound as the tables write numbers: plain decimal, no exponent.
std::string FormatBound(double bound) {
  // Fixed notation of a double can need 309 digits near 1.8e308 and 326 characters for 5e-324, so
  // the buffer is far larger than usual bounds require.
  char text[400];
  const auto end = std::to_chars(std::begin(text), std::end(text), bound, std::chars_format::fixed);
  return std::string(text, end.ptr);
}

// Keeps references to the schema and the rows, so both must outlive it. It serves one call of
// Problems(): a second call would append the same lines again.
class TableChecker {
 public:
  TableChecker(const TableSchema& schema, std::string label, const std::vector<CellRow>& rows)
      : schema_(schema), label_(std::move(label)), rows_(rows) {}

  std::vector<std::string> Problems() {
    CheckKeys();
    CheckFinite();
    for (std::size_t c = 0; c < schema_.columns.size(); ++c) CheckBounds(c);
    for (std::size_t c = 0; c < schema_.columns.size(); ++c) {
      const ColumnBounds& bounds = schema_.columns[c].bounds;
      // Rising wins when both flags are set, as the strict comparison also covers not falling.
      if (bounds.rising || bounds.notFalling) CheckRising(c, bounds.rising);
    }
    return problems_;
  }

 private:
  // Needs a row with at least one cell, the first being an int.
  int Key(std::size_t row) const { return std::get<std::int32_t>(rows_[row][0]); }

  // Rows are counted from 1 as in the CSV messages: index 2 with key 7 gives "row 3 (Lv 7)" when
  // the key column is Lv.
  std::string RowName(std::size_t row) const {
    return "row " + std::to_string(row + 1) + " (" + schema_.columns[0].name + " " +
           std::to_string(Key(row)) + ")";
  }

  void Problem(const std::string& text) { problems_.push_back(label_ + ": " + text); }

  void CheckKeys() {
    const int count = static_cast<int>(rows_.size());
    std::map<int, std::size_t> rowOfKey;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      const int key = Key(row);
      // try_emplace leaves the first row in place, so a third copy of a key is also reported
      // against the first one.
      if (const auto [earlier, added] = rowOfKey.try_emplace(key, row); !added) {
        Problem(RowName(row) + " repeats the key of row " + std::to_string(earlier->second + 1));
      }
    }
    // Looking for gaps is enough to catch keys out of range, since N rows holding all of 1 to N
    // have no room for others. Keys 1, 2, 2, 5 make N = 4: row 3 is reported as a repeat, then 3
    // and 4 as missing, and 5 shows up through those gaps.
    for (int key = 1; key <= count; ++key) {
      if (!rowOfKey.contains(key)) {
        Problem("keys must be exactly 1 to " + std::to_string(count) + ", but " +
                schema_.columns[0].name + " " + std::to_string(key) + " is missing");
      }
    }
    if (count < schema_.levelsReached) {
      Problem(std::to_string(count) + " rows, but the game reaches " + schema_.columns[0].name +
              " 1 to " + std::to_string(schema_.levelsReached) + ": no row with " +
              schema_.columns[0].name + " " + std::to_string(count + 1));
    }
  }

  // Infinities and NaN would spread through every sum the game makes.
  void CheckFinite() {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      for (std::size_t c = 0; c < schema_.columns.size(); ++c) {
        if (!std::isfinite(CellNumber(rows_[row][c]))) {
          Problem(RowName(row) + ": " + schema_.columns[c].name + " is " +
                  FormatCell(rows_[row][c]) + ", it must be a finite number");
        }
      }
    }
  }

  void CheckBounds(std::size_t c) {
    const ColumnSchema& column = schema_.columns[c];
    const ColumnBounds& bounds = column.bounds;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      const double value = CellNumber(rows_[row][c]);
      // CheckFinite has already reported this cell.
      if (!std::isfinite(value)) continue;
      const char* need = nullptr;
      double bound = 0;
      // The bound `above` excludes its own value while the other two include theirs. The first one
      // broken ends the chain, so a cell yields at most one line here.
      if (!(value > bounds.above)) {
        need = "greater than ";
        bound = bounds.above;
      } else if (!(value >= bounds.atLeast)) {
        need = "at least ";
        bound = bounds.atLeast;
      } else if (!(value <= bounds.atMost)) {
        need = "at most ";
        bound = bounds.atMost;
      }
      if (need) {
        Problem(RowName(row) + ": " + column.name + " is " + FormatCell(rows_[row][c]) +
                ", it must be " + need + FormatBound(bound));
      }
    }
  }

  // Along the keys in order: each value greater than the one before when
  // `strictly`, else at least equal to it.
  void CheckRising(std::size_t c, bool strictly) {
    const std::string& name = schema_.columns[c].name;
    // Rows may stand in any order in the file, so they are sorted by key before neighbours are
    // compared. With a repeated key the later row replaces the earlier one; CheckKeys has reported
    // the repeat.
    std::map<int, std::size_t> rowByKey;
    for (std::size_t row = 0; row < rows_.size(); ++row) rowByKey[Key(row)] = row;
    const std::size_t* previous = nullptr;
    for (const auto& [key, row] : rowByKey) {
      const double value = CellNumber(rows_[row][c]);
      const double before = previous ? CellNumber(rows_[*previous][c]) : 0.0;
      // The first key has nothing before it and passes. Strictly rising values 60, 120, 90, 100
      // give one line, for 90 after 120; 100 is then measured against 90.
      if (previous && !(strictly ? value > before : value >= before)) {
        Problem(RowName(row) + ": " + name + " " + FormatCell(rows_[row][c]) + " is " +
                (strictly ? "not greater than " : "less than ") + FormatCell(rows_[*previous][c]) +
                " of " + RowName(*previous));
      }
      // The loop binds by reference, so this address is that of the value inside the map and
      // outlives the iteration. Binding by copy would leave it dangling.
      previous = &row;
    }
  }

  const TableSchema& schema_;
  const std::string label_;
  const std::vector<CellRow>& rows_;
  std::vector<std::string> problems_;
};

using LoadBytes =
    std::function<std::shared_ptr<const std::vector<std::uint8_t>>(const std::string& fileName)>;

// The eight tables the game reads, each loaded by `load` and named by its file
// name and `suffix`.
std::vector<std::string> CheckReadTables(const LoadBytes& load, const std::string& suffix) {
  std::vector<std::string> problems;
  for (const TableSchema& schema : AllTableSchemas()) {
    if (!schema.gameReads) continue;
    const std::string label = schema.fileName + suffix;
    const auto bytes = load(schema.fileName);
    // A table that cannot be loaded becomes a problem line of its own, and the loop goes on to the
    // next table.
    const auto found =
        bytes ? CheckTableBytes(schema, bytes, label)
              : std::vector<std::string>{label + ": missing; the game reads it at start-up"};
    problems.insert(problems.end(), found.begin(), found.end());
  }
  return problems;
}
}  // namespace

std::vector<std::string> CheckTableRows(const TableSchema& schema, const std::vector<CellRow>& rows,
                                        const std::string& label) {
  // Leaves before looking at the rows, so tables the game does not read may have any keys or
  // values.
  if (!schema.gameReads) return {};
  return TableChecker(schema, label, rows).Problems();
}

std::vector<std::string> CheckTableBytes(const TableSchema& schema,
                                         std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                         const std::string& label) {
  try {
    const DecodedTable table = DecodeTable(schema, std::move(bytes), label);
    std::vector<std::string> problems;
    // Extra bytes are reported without stopping, because the rows before them decoded in full and
    // can still be checked.
    if (table.trailingBytes > 0) {
      problems.push_back(label + ": " + std::to_string(table.trailingBytes) +
                         " bytes after the last row");
    }
    const auto found = CheckTableRows(schema, table.rows, label);
    problems.insert(problems.end(), found.begin(), found.end());
    return problems;
  } catch (const TableToolError& e) {
    return {e.what()};
  }
}

std::vector<std::string> CheckTables(const fs::path& dir) {
  // ReadWholeFile gives nothing for a file it cannot open, which CheckReadTables reports as
  // missing.
  return CheckReadTables(
      [&](const std::string& fileName) { return ReadWholeFile(dir / (fileName + ".bytes")); },
      ".bytes");
}

std::vector<std::string> CheckLoadedTables() {
  return CheckReadTables(
      [](const std::string& fileName) -> std::shared_ptr<const std::vector<std::uint8_t>> {
        const auto asset = ResourcesManager::Load<platform::BinaryAsset>("ExcelData/" + fileName);
        if (!asset) return nullptr;
        // Shares ownership of the asset while pointing at its bytes, so the asset lives as long as
        // the bytes are in use and nothing is copied.
        return {asset, &asset->bytes()};
      },
      "");
}
