#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tables/TableColumns.h"

// One value of a table, of its column's type.
using Cell = std::variant<std::int32_t, float>;
using CellRow = std::vector<Cell>;

// Plain decimal: an int as is, a float in the shortest fixed form that reads
// back to the same float.
std::string FormatCell(const Cell& cell);
// Reads plain decimal of the column's type; throws TableToolError saying what
// is wrong with `text` (no file or place: the caller adds them).
Cell ParseCell(std::string_view text, ColumnType type);
double CellNumber(const Cell& cell);
// A cell's text for a message: quoted, control bytes (a NUL among them) as
// \xNN so that no message is cut short, a long text by its start.
std::string QuotedCellText(std::string_view text);
