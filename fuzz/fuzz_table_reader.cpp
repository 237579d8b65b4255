// The binary table reader on arbitrary bytes: the game's reader (the seven
// tables it reads, through the registry into the typed maps) and the tool's
// strict reader and check, for every table schema.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/ClassWide.h"
#include "platform/device/Log.h"
#include "platform/resources/Resources.h"
#include "tables/DataController.h"
#include "tables/TableDataError.h"
#include "tables/TableSchemas.h"
#include "tables/tool/TableCheck.h"
#include "tables/tool/TableFile.h"
#include "tables/tool/TableToolError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
  platform::ResetClassWideState();
  platform::Log::Clear();

  bool allFit = true;
  for (const TableSchema& schema : AllTableSchemas()) {
    try {
      DecodeTable(schema, bytes, schema.fileName);
    } catch (const TableToolError&) {
    }
    allFit = CheckTableBytes(schema, bytes, schema.fileName).empty() && allFit;
    platform::Resources::AddBinary("ExcelData/" + schema.fileName, *bytes);
  }

  // Bytes that every check passes must give the game its seven maps.
  try {
    DataController::Instance().Init();
  } catch (const TableDataError&) {
    if (allFit) std::abort();
  }
  return 0;
}
