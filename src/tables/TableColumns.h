#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>

#include "tables/LocalBean.h"

// The column types the game's tables use.
enum class ColumnType { Int, Float };

const char* ColumnTypeName(ColumnType type);

// Ints are stored as 32 bits whatever field holds them; floats as floats.
template <class Field>
constexpr ColumnType ColumnTypeOf() {
  if constexpr (std::is_same_v<Field, std::int32_t> || std::is_same_v<Field, std::int64_t>) {
    return ColumnType::Int;
  } else {
    static_assert(std::is_same_v<Field, float>, "table columns are int or float fields");
    return ColumnType::Float;
  }
}

// The values a column may hold for the game to run on it: above `above`, at
// least `atLeast` and at most `atMost`; `rising` asks every row for more than
// the row with the key before it, `notFalling` for at least as much (a higher
// level paying less than a lower one is a slip in the data, not a design).
struct ColumnBounds {
  double above = -std::numeric_limits<double>::infinity();
  double atLeast = -std::numeric_limits<double>::infinity();
  double atMost = std::numeric_limits<double>::infinity();
  bool rising = false;
  bool notFalling = false;
};

// One column of a table: its name in the table files, the record field that
// holds it and its bounds.
template <class Record, class Field>
struct TableColumn {
  const char* name;
  Field Record::*member;
  ColumnBounds bounds{};
  static constexpr ColumnType type = ColumnTypeOf<Field>();

  constexpr TableColumn Above(double low) const { return With(&ColumnBounds::above, low); }
  constexpr TableColumn AtLeast(double low) const { return With(&ColumnBounds::atLeast, low); }
  constexpr TableColumn AtMost(double high) const { return With(&ColumnBounds::atMost, high); }
  constexpr TableColumn Rising() const { return With(&ColumnBounds::rising); }
  constexpr TableColumn NotFalling() const { return With(&ColumnBounds::notFalling); }

 private:
  constexpr TableColumn With(double ColumnBounds::*bound, double value) const {
    TableColumn column = *this;
    column.bounds.*bound = value;
    return column;
  }
  constexpr TableColumn With(bool ColumnBounds::*order) const {
    TableColumn column = *this;
    column.bounds.*order = true;
    return column;
  }
};

template <class Record, class Field>
constexpr TableColumn<Record, Field> Column(const char* name, Field Record::*member) {
  return {name, member};
}

// Runs `read`, naming `column` in its failure.
template <class Read>
auto ReadNamedColumn(const char* column, Read&& read) {
  try {
    return read();
  } catch (const TableReadError& e) {
    throw TableReadError(std::string("column ") + column + ": " + e.what());
  }
}

// A row of the table declared by `Record`: the record itself, read from a
// table file. A record declares its table once: its FileName, the levels the
// game reaches (LevelsReached, keys 1 to it must exist; 0 when any count will
// do, or when the game never reads the table) and its Columns() in storage
// order, key first, each with the bounds the game needs.
template <class Record>
class TableRow : public LocalBean, public Record {
 protected:
  bool ReadImpl() override {
    std::apply([&](const auto&... column) { (ReadColumn(column), ...); }, Record::Columns());
    return true;
  }

 private:
  template <class Field>
  void ReadColumn(const TableColumn<Record, Field>& column) {
    this->*column.member = ReadNamedColumn(column.name, [this] {
      if constexpr (ColumnTypeOf<Field>() == ColumnType::Int) {
        return readInt();
      } else {
        return readFloat();
      }
    });
  }
};
