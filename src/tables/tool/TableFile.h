#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tables/TableSchemas.h"
#include "tables/tool/TableCells.h"

// The bytes of a table file: the row count, then each row as its length
// (counting its own two bytes) and its cells in column order.
std::vector<std::uint8_t> EncodeTable(const TableSchema& schema, const std::vector<CellRow>& rows);

struct DecodedTable {
  std::vector<CellRow> rows;
  std::size_t trailingBytes = 0;  // after the last row; the game ignores them
};

// Reads a table file as the game does, but strictly: a file too short for its
// row count throws TableToolError naming `fileLabel`, the row, the column and
// the byte offset.
DecodedTable DecodeTable(const TableSchema& schema,
                         std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                         const std::string& fileLabel);

// The whole content of a file; nothing when it cannot be opened.
std::shared_ptr<const std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file);
