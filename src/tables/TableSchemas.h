#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "tables/TableColumns.h"

struct ColumnSchema {
  std::string name;
  ColumnType type;
  ColumnBounds bounds;
};

// A table's file name and its columns in storage order; the first is the key.
// The game reads it at start-up when `gameReads`, and then needs keys 1 to
// `levelsReached`.
struct TableSchema {
  std::string fileName;
  std::vector<ColumnSchema> columns;
  bool gameReads = false;
  int levelsReached = 0;
};

template <class Record>
TableSchema SchemaOf(bool gameReads) {
  TableSchema schema{Record::FileName, {}, gameReads, Record::LevelsReached};
  std::apply(
      [&](const auto&... column) {
        (schema.columns.push_back({column.name, column.type, column.bounds}), ...);
      },
      Record::Columns());
  return schema;
}

// Every table of the game, the eight it reads first.
const std::vector<TableSchema>& AllTableSchemas();
// Nothing when no table has this file name.
const TableSchema* FindTableSchema(std::string_view fileName);
