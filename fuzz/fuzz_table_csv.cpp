// The CSV compiler on arbitrary text, for every table schema: a CSV it takes
// must come back the same through the binary format (CSV -> binary -> CSV ->
// the same rows and the same text), and the check must not fail on it.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableSchemas.h"
#include "tables/tool/TableCheck.h"
#include "tables/tool/TableCsv.h"
#include "tables/tool/TableFile.h"
#include "tables/tool/TableToolError.h"

namespace {

// Rows equal cell by cell, floats by their bits (NaN included).
bool SameRows(const std::vector<CellRow>& a, const std::vector<CellRow>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t r = 0; r < a.size(); ++r) {
    if (a[r].size() != b[r].size()) return false;
    for (std::size_t c = 0; c < a[r].size(); ++c) {
      if (a[r][c].index() != b[r][c].index()) return false;
      const bool same = std::visit(
          [&](const auto& x) {
            const auto& y = std::get<std::decay_t<decltype(x)>>(b[r][c]);
            return std::memcmp(&x, &y, sizeof x) == 0;
          },
          a[r][c]);
      if (!same) return false;
    }
  }
  return true;
}

std::string Csv(const TableSchema& schema, const std::vector<CellRow>& rows) {
  std::ostringstream out;
  WriteTableCsv(schema, rows, out);
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const TableSchema& schema : AllTableSchemas()) {
    std::vector<CellRow> rows;
    try {
      rows = ParseTableCsv(schema, text, "fuzz.csv");
    } catch (const TableToolError&) {
      continue;
    }
    CheckTableRows(schema, rows, "fuzz.csv");
    const auto bytes = std::make_shared<const std::vector<std::uint8_t>>(EncodeTable(schema, rows));
    const DecodedTable decoded = DecodeTable(schema, bytes, "fuzz.bytes");
    if (decoded.trailingBytes != 0 || !SameRows(rows, decoded.rows)) std::abort();
    const std::string written = Csv(schema, decoded.rows);
    const std::vector<CellRow> again = ParseTableCsv(schema, written, "written.csv");
    if (!SameRows(rows, again) || Csv(schema, again) != written) std::abort();
  }
  return 0;
}
