/*
 * Converts rows to the bytes of a table file and back. EncodeTable lays out the cells itself,
 * while DecodeTable reads through SchemaRow, so that a file passes the same LocalBean reader as in
 * the game. ReadWholeFile can supply the bytes, but its null result must be handled before
 * DecodeTable, which dereferences the pointer at once.
 */
#include "tables/tool/TableFile.h"

#include <bit>
#include <fstream>
#include <iterator>
#include <utility>

#include "tables/LocalBean.h"
#include "tables/tool/TableToolError.h"

namespace {
// Appends the low `width` bytes, highest first: 14 in width 2 becomes 00 0E. Higher bits are
// dropped.
void PutBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int width) {
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

// A row read by the schema's column types, with the row reader of the game.
class SchemaRow : public LocalBean {
 public:
  explicit SchemaRow(const TableSchema& schema) : schema_(schema) {}
  CellRow cells;

 protected:
  bool ReadImpl() override {
    for (const ColumnSchema& column : schema_.columns) {
      cells.push_back(ReadNamedColumn(column.name.c_str(), [&]() -> Cell {
        if (column.type == ColumnType::Int) return readInt();
        return readFloat();
      }));
    }
    return true;
  }

 private:
  const TableSchema& schema_;
};

// Both column types are four bytes wide.
constexpr int kCellWidth = 4;
}  // namespace

std::vector<std::uint8_t> EncodeTable(const TableSchema& schema, const std::vector<CellRow>& rows) {
  std::vector<std::uint8_t> bytes;
  PutBigEndian(bytes, static_cast<std::uint32_t>(rows.size()), 4);
  // Three columns give 2 + 4 * 3 = 14. The length is the same for every row, so each row must hold
  // exactly one cell per column.
  const auto rowLength = static_cast<std::uint32_t>(2 + kCellWidth * schema.columns.size());
  for (const CellRow& row : rows) {
    PutBigEndian(bytes, rowLength, 2);
    for (const Cell& cell : row) {
      // Keeps the bit pattern instead of converting the number: 1.0f is stored as 3F 80 00 00.
      std::visit([&](auto value) { PutBigEndian(bytes, std::bit_cast<std::uint32_t>(value), 4); },
                 cell);
    }
  }
  return bytes;
}

DecodedTable DecodeTable(const TableSchema& schema,
                         std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                         const std::string& fileLabel) {
  DecodedTable table;
  int count = 0;
  // Stays 0 until the count is read, so an error in the count itself names no row.
  int row = 0;
  try {
    count = ReadRowCount(*bytes);
    int offset = 4;
    for (row = 1; row <= count; ++row) {
      // A new reader for each row, because ReadImpl appends to `cells`.
      SchemaRow reader(schema);
      offset = reader.readFromBytes(bytes, offset);
      table.rows.push_back(std::move(reader.cells));
    }
    table.trailingBytes = bytes->size() - static_cast<std::size_t>(offset);
  } catch (const TableReadError& e) {
    std::string where = fileLabel;
    if (row > 0) where += ": row " + std::to_string(row) + " of " + std::to_string(count);
    throw TableToolError(where + ": " + e.what());
  }
  return table;
}

std::shared_ptr<const std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file) {
  // An empty file gives an empty vector, not null; binary mode keeps newline bytes unchanged.
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return nullptr;
  return std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                           std::istreambuf_iterator<char>());
}
