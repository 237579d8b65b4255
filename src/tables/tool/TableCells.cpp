/*
 * Turns single table values into decimal text and back. The column type picks which number
 * ParseCell reads, and FormatCell writes the form that ParseCell accepts for finite values. Errors
 * leave as TableToolError with the offending text quoted, and the caller adds the place.
 */
#include "tables/tool/TableCells.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/device/Excerpt.h"
#include "tables/tool/TableToolError.h"

std::string FormatCell(const Cell& cell) {
  // Fixed notation can be long: the largest float takes 39 digits and the smallest 47 characters,
  // so 64 leaves room.
  char text[64];
  const auto end = std::visit(
      [&](auto value) {
        if constexpr (std::is_same_v<decltype(value), float>) {
          return std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
        } else {
          return std::to_chars(text, text + sizeof text, value).ptr;
        }
      },
      cell);
  return std::string(text, end);
}

namespace {
template <class T>
T ParseNumber(std::string_view text, const char* typeName) {
  T value{};
  const char* first = text.data();
  const char* last = first + text.size();
  std::from_chars_result result;
  if constexpr (std::is_same_v<T, float>) {
    result = std::from_chars(first, last, value, std::chars_format::fixed);
  } else {
    result = std::from_chars(first, last, value);
  }
  const std::string quoted = QuotedCellText(text);
  if (result.ec == std::errc::result_out_of_range) {
    throw TableToolError(quoted + " is out of range for " + typeName);
  }
  bool finite = true;
  if constexpr (std::is_same_v<T, float>) finite = std::isfinite(value);
  // Comparing ptr with last refuses leftovers: "12x" stops at x, and "1e5" stops at e because
  // fixed takes no exponent. The finite test is needed since from_chars accepts "inf" and "nan".
  if (result.ec != std::errc() || result.ptr != last || !finite) {
    throw TableToolError(quoted + " is not " + typeName + " in plain decimal");
  }
  return value;
}
}  // namespace

std::string QuotedCellText(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable.
    if (byte < 0x20 || byte == 0x7F) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    } else {
      shown += c;
    }
  }
  return platform::QuotedExcerpt(shown);
}

Cell ParseCell(std::string_view text, ColumnType type) {
  if (type == ColumnType::Int) return ParseNumber<std::int32_t>(text, "an int");
  return ParseNumber<float>(text, "a float");
}

// A double holds each int32 and float exactly, so bound comparisons lose nothing.
double CellNumber(const Cell& cell) {
  return std::visit([](auto value) { return static_cast<double>(value); }, cell);
}
