/*
 * Encodes rows into the binary table format and registers the bytes as a resource under the name a
 * table load asks for. Cells are written as given, with no check against a schema.
 */
#include "support/TableFiles.h"

#include <bit>

#include "platform/resources/Resources.h"

namespace testing_support {

namespace {
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
}  // namespace

std::vector<std::uint8_t> TableBytes(const std::vector<Row>& rows) {
  std::vector<std::uint8_t> out;
  PutBigEndian(out, static_cast<std::uint32_t>(rows.size()), 4);
  for (const Row& row : rows) {
    // Two bytes for the field and four per column: three columns give 14.
    PutBigEndian(out, 2 + 4 * row.size(), 2);
    for (const Cell& cell : row) {
      // The bit pattern is kept: 1.0f becomes 3F 80 00 00, where a numeric cast would store 1.
      const std::uint32_t bits = std::holds_alternative<float>(cell)
                                     ? std::bit_cast<std::uint32_t>(std::get<float>(cell))
                                     : static_cast<std::uint32_t>(std::get<std::int32_t>(cell));
      PutBigEndian(out, bits, 4);
    }
  }
  return out;
}

void InstallTable(const std::string& name, const std::vector<Row>& rows) {
  platform::Resources::AddBinary("ExcelData/" + name, TableBytes(rows));
}

}  // namespace testing_support
