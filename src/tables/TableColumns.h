#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

#include "tables/LocalBean.h"

// The column types the game's tables use.
enum class ColumnType { Int, Float };

const char* ColumnTypeName(ColumnType type);

template <class Field>
constexpr ColumnType ColumnTypeOf() {
  if constexpr (std::is_same_v<Field, std::int32_t>) {
    return ColumnType::Int;
  } else {
    static_assert(std::is_same_v<Field, float>, "table columns are int32 or float fields");
    return ColumnType::Float;
  }
}

// One column of a row type: its name in the table files and the field that holds it.
template <class Row, class Field>
struct TableColumn {
  const char* name;
  Field Row::*member;
  static constexpr ColumnType type = ColumnTypeOf<Field>();
};

template <class Row, class Field>
constexpr TableColumn<Row, Field> MakeTableColumn(const char* name, Field Row::*member) {
  return {name, member};
}

// Inside a row type: the column stored in `field`, named as the field is.
#define TABLE_COLUMN(field) MakeTableColumn(#field, &RowType::field)

// Runs `read`, naming `column` in its failure.
template <class Read>
auto ReadNamedColumn(const char* column, Read&& read) {
  try {
    return read();
  } catch (const TableReadError& e) {
    throw TableReadError(std::string("column ") + column + ": " + e.what());
  }
}

// A row type whose columns are listed once, in storage order, by its static
// Columns() (made with TABLE_COLUMN); reading the row, and the table tool's
// schema, both follow that list. The first column is the row's key.
template <class Self>
class TableRow : public LocalBean {
 protected:
  using RowType = Self;

  bool ReadImpl() override {
    Self& row = static_cast<Self&>(*this);
    std::apply([&](const auto&... column) { (ReadColumn(row, column), ...); }, Self::Columns());
    return true;
  }

 private:
  template <class Field>
  void ReadColumn(Self& row, const TableColumn<Self, Field>& column) {
    row.*column.member = ReadNamedColumn(column.name, [this] {
      if constexpr (ColumnTypeOf<Field>() == ColumnType::Int) {
        return readInt();
      } else {
        return readFloat();
      }
    });
  }
};
