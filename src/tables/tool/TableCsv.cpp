/*
 * Reads and writes a table as CSV, with the schema fixing the columns. ParseTableCsv cuts the text
 * into lines, has CheckHeader compare the first non-blank one with the schema, and turns the
 * fields of each later line into cells through ParseCell. The first fault throws, so a caller gets
 * either the complete rows or none.
 */
#include "tables/tool/TableCsv.h"

#include <ostream>

#include "tables/tool/TableToolError.h"

namespace {
// Dropping '\r' here lets files with CRLF line ends parse like those with plain '\n'.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Splits at each comma with no quoting rules, so a value cannot contain one. "1,2," gives three
// fields, the last empty, and fails the column count. The views point into the caller's text.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const auto comma = line.find(',', start);
    // Without a further comma the length comes out larger than what is left, and substr cuts it at
    // the end of the line.
    fields.push_back(Trimmed(line.substr(start, comma - start)));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

std::string HeaderOf(const TableSchema& schema) {
  std::string header;
  for (const ColumnSchema& column : schema.columns) {
    if (!header.empty()) header += ',';
    header += column.name;
  }
  return header;
}

void CheckHeader(const TableSchema& schema, std::string_view line, const std::string& where) {
  const auto names = Fields(line);
  // The count is compared first so that the loop below can index both lists.
  if (names.size() != schema.columns.size()) {
    throw TableToolError(where + ": the header has " + std::to_string(names.size()) +
                         " columns, the table has " + std::to_string(schema.columns.size()) + ": " +
                         HeaderOf(schema));
  }
  for (std::size_t c = 0; c < names.size(); ++c) {
    if (names[c] != schema.columns[c].name) {
      throw TableToolError(where + ", column " + std::to_string(c + 1) + ": the header names " +
                           QuotedCellText(names[c]) + " where the table has \"" +
                           schema.columns[c].name + "\" (" + HeaderOf(schema) + ")");
    }
  }
}
}  // namespace

std::vector<CellRow> ParseTableCsv(const TableSchema& schema, std::string_view text,
                                   const std::string& fileLabel) {
  // Spreadsheets may start the file with a byte-order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<CellRow> rows;
  bool headerSeen = false;
  int lineNumber = 0;
  for (std::size_t start = 0; start < text.size();) {
    const auto end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    // On a last line without '\n' this passes the end by one, which ends the loop.
    start = end + 1;
    // Counted before blank lines are skipped, so messages give the line an editor shows.
    ++lineNumber;
    if (Trimmed(line).empty()) continue;
    const std::string where = fileLabel + ": line " + std::to_string(lineNumber);
    if (!headerSeen) {
      CheckHeader(schema, line, where);
      headerSeen = true;
      continue;
    }
    const std::string rowWhere = where + ", row " + std::to_string(rows.size() + 1);
    const auto values = Fields(line);
    if (values.size() != schema.columns.size()) {
      throw TableToolError(rowWhere + ": " + std::to_string(values.size()) +
                           " values, the table has " + std::to_string(schema.columns.size()) +
                           " columns: " + HeaderOf(schema));
    }
    CellRow row;
    for (std::size_t c = 0; c < values.size(); ++c) {
      try {
        row.push_back(ParseCell(values[c], schema.columns[c].type));
      } catch (const TableToolError& e) {
        // ParseCell knows just the text, so its message is wrapped with file, line, row and
        // column.
        throw TableToolError(rowWhere + ", column " + std::to_string(c + 1) + " (" +
                             schema.columns[c].name + "): " + e.what());
      }
    }
    rows.push_back(std::move(row));
  }
  // Reached without a header when the text is empty or holds nothing but blank lines; a header
  // alone gives zero rows.
  if (!headerSeen) {
    throw TableToolError(fileLabel + ": the file is empty; it needs the header " +
                         HeaderOf(schema));
  }
  return rows;
}

// ParseTableCsv reads this output back to the same cells, except for infinities and NaN, which it
// refuses.
void WriteTableCsv(const TableSchema& schema, const std::vector<CellRow>& rows, std::ostream& out) {
  out << HeaderOf(schema) << '\n';
  for (const CellRow& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) out << (c ? "," : "") << FormatCell(row[c]);
    out << '\n';
  }
}
