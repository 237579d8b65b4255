#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace testing_support {

// Table file bytes written value by value, big-endian, for files that
// TableBytes (TableFiles.h) cannot make: other column types, odd row length
// fields, row counts that disagree with the rows, cut or padded files.
//   BigEndianBytes().Count(1).Row().Int(5).Float(1.0f).bytes()
class BigEndianBytes {
 public:
  BigEndianBytes& Count(std::int32_t rows) { return Int(rows); }
  // Starts a row; its length field is filled in with the row's size when the
  // next row starts or the bytes are taken.
  BigEndianBytes& Row();
  // Starts a row with the given length field, which readers must ignore.
  BigEndianBytes& RowWithLength(std::int16_t length);
  BigEndianBytes& Ints(std::initializer_list<std::int32_t> values);

  BigEndianBytes& Short(std::int16_t value) { return Put(static_cast<std::uint16_t>(value), 2); }
  BigEndianBytes& Int(std::int32_t value) { return Put(static_cast<std::uint32_t>(value), 4); }
  BigEndianBytes& Long(std::int64_t value) { return Put(static_cast<std::uint64_t>(value), 8); }
  BigEndianBytes& Float(float value);
  BigEndianBytes& Double(double value);
  // A length counting its own two bytes, then the UTF-8 text.
  BigEndianBytes& Text(std::string_view utf8);
  BigEndianBytes& Raw(std::initializer_list<std::uint8_t> bytes);

  std::vector<std::uint8_t> bytes();

 private:
  BigEndianBytes& Put(std::uint64_t value, int width);
  void CloseRow();

  std::vector<std::uint8_t> bytes_;
  std::size_t openRow_ = 0;
  bool rowOpen_ = false;
};

}  // namespace testing_support
