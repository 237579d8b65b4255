#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableSchemas.h"
#include "tables/tool/TableCells.h"

// A table as CSV: a header with the column names of the schema in order, then
// one row per line, values in plain decimal. Blank lines are skipped.
// Throws TableToolError naming `fileLabel`, the line, the row and the column.
std::vector<CellRow> ParseTableCsv(const TableSchema& schema, std::string_view text,
                                   const std::string& fileLabel);
void WriteTableCsv(const TableSchema& schema, const std::vector<CellRow>& rows, std::ostream& out);
