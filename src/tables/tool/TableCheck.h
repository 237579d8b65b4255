#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tables/TableSchemas.h"
#include "tables/tool/TableCells.h"

// What the game needs of the eight tables it reads: keys exactly 1 to N, rows
// for every level the game reaches, finite numbers, offline rewards in
// strictly ascending Timer, and positive prices, amounts and intervals. Each
// check returns one line per problem, naming `label` (the file), the row and
// the column; none when the game can run. Tables the game does not read pass.
std::vector<std::string> CheckTableRows(const TableSchema& schema, const std::vector<CellRow>& rows,
                                        const std::string& label);
// The same for a table file's bytes, which must also decode strictly (no
// short row, no bytes after the last row).
std::vector<std::string> CheckTableBytes(const TableSchema& schema,
                                         std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                         const std::string& label);

// The compiled files "<dir>/<table>.bytes" of the eight tables, each present.
std::vector<std::string> CheckTables(const std::filesystem::path& dir);
// The eight tables as the game loads them from its resources.
std::vector<std::string> CheckLoadedTables();
