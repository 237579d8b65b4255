/*
 * Decodes the table files the game reads into rows, and encodes rows back into the resources, so
 * that a caller can copy the rows, change them and install them.
 */
#include "GameTables.h"

#include <cstdlib>
#include <filesystem>

#include "platform/resources/Resources.h"
#include "tables/TableSchemas.h"
#include "tables/tool/TableFile.h"

namespace fs = std::filesystem;

const std::vector<std::vector<CellRow>>& RealTables() {
  // Filled on the first call and kept, so later inputs read no files.
  static const std::vector<std::vector<CellRow>> tables = [] {
    std::vector<std::vector<CellRow>> read;
    for (const TableSchema& schema : AllTableSchemas()) {
      if (!schema.gameReads) continue;
      const fs::path file =
          fs::path(CITYSWEEP_RESOURCE_DIR) / "ExcelData" / (schema.fileName + ".bytes");
      const auto bytes = ReadWholeFile(file);
      if (!bytes) std::abort();
      read.push_back(DecodeTable(schema, bytes, file.string()).rows);
    }
    return read;
  }();
  return tables;
}

void InstallTables(const std::vector<std::vector<CellRow>>& tables) {
  for (std::size_t t = 0; t < tables.size(); ++t) {
    // Position alone links rows to a schema, so `tables` must follow the order of
    // AllTableSchemas() from its first entry.
    const TableSchema& schema = AllTableSchemas()[t];
    platform::Resources::AddBinary("ExcelData/" + schema.fileName, EncodeTable(schema, tables[t]));
  }
}
