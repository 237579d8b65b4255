#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace testing_support {

// One column value of a table row as the binary format stores it.
using Cell = std::variant<std::int32_t, float>;
using Row = std::vector<Cell>;

// The bytes of a table file holding `rows`: big-endian row count, then each
// row's length field (its size including the field) and its columns.
std::vector<std::uint8_t> TableBytes(const std::vector<Row>& rows);

// Makes `rows` the content of the table file `name` for the next loads,
// in front of any file on disk.
void InstallTable(const std::string& name, const std::vector<Row>& rows);

}  // namespace testing_support
