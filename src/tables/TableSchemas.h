#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "tables/TableColumns.h"

struct ColumnSchema {
  std::string name;
  ColumnType type;
};

// A table's file name and its columns in storage order; the first is the key.
struct TableSchema {
  std::string fileName;
  std::vector<ColumnSchema> columns;
};

template <class Row>
TableSchema SchemaOf() {
  TableSchema schema{Row::FileName, {}};
  std::apply(
      [&](const auto&... column) {
        (schema.columns.push_back({column.name, column.type}), ...);
      },
      Row::Columns());
  return schema;
}

// Every table of the game, the seven it reads first.
const std::vector<TableSchema>& AllTableSchemas();
// Nothing when no table has this file name.
const TableSchema* FindTableSchema(std::string_view fileName);
