#include "tables/tool/TableCheck.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "core/GameLimits.h"
#include "tables/TableSchemas.h"
#include "tables/tool/TableFile.h"
#include "tables/tool/TableToolError.h"

namespace fs = std::filesystem;

namespace {
// What the game needs of one table it reads.
struct TableRule {
  const char* fileName;
  int levelsReached;  // keys 1 to this must exist; 0 when any count will do
  std::vector<const char*> positiveColumns;
  const char* risingColumn;  // must rise strictly with the key; may be none
};

const TableRule kRules[] = {
    {"LevelUpModel_LevelUp", GameLimits::kTopPlayerLevel, {"LvExpectedReward", "LvRewardTimes", "LvExperience"}, nullptr},
    {"LevelUpCitySpeedModel_Speed", GameLimits::kTopUpgradeLevel, {"CitySpeed", "LvPice"}, nullptr},
    {"LevelUpToolsModel_ToolPrice", GameLimits::kTopUpgradeLevel, {"BasePrice", "LvPice"}, nullptr},
    {"LevelUpGarbageModel_Garbage", GameLimits::kTopUpgradeLevel, {"LvPice"}, nullptr},
    {"LevelOfflineRewardModel_OfflineReward", 0, {"OfflineBaseReward", "OfflineReward"}, "Timer"},
    {"LeevelBusUpgrades_Stands", GameLimits::kTopDecorationLevel, {"LvPice", "LvPSIncome", "LvPSIncomePrice"}, nullptr},
    {"LeevelStreetlampUpgrades_Decoration", GameLimits::kTopDecorationLevel, {"LvPice"}, nullptr},
};

std::size_t ColumnIndex(const TableSchema& schema, const std::string& name) {
  for (std::size_t c = 0; c < schema.columns.size(); ++c) {
    if (schema.columns[c].name == name) return c;
  }
  throw std::logic_error(schema.fileName + " has no column " + name);
}

class TableChecker {
 public:
  TableChecker(const TableRule& rule, const TableSchema& schema, std::string label,
               DecodedTable table)
      : rule_(rule), schema_(schema), label_(std::move(label)), table_(std::move(table)) {}

  std::vector<std::string> Problems() {
    if (table_.trailingBytes > 0) {
      Problem(std::to_string(table_.trailingBytes) + " bytes after the last row");
    }
    CheckKeys();
    CheckPositive();
    if (rule_.risingColumn) CheckRising(rule_.risingColumn);
    return problems_;
  }

 private:
  int Key(std::size_t row) const { return std::get<std::int32_t>(table_.rows[row][0]); }

  std::string RowName(std::size_t row) const {
    return "row " + std::to_string(row + 1) + " (" + schema_.columns[0].name + " " +
           std::to_string(Key(row)) + ")";
  }

  void Problem(const std::string& text) { problems_.push_back(label_ + ": " + text); }

  void CheckKeys() {
    const int count = static_cast<int>(table_.rows.size());
    std::map<int, std::size_t> rowOfKey;
    for (std::size_t row = 0; row < table_.rows.size(); ++row) {
      const int key = Key(row);
      if (const auto [earlier, added] = rowOfKey.try_emplace(key, row); !added) {
        Problem(RowName(row) + " repeats the key of row " + std::to_string(earlier->second + 1));
      }
    }
    for (int key = 1; key <= count; ++key) {
      if (!rowOfKey.contains(key)) {
        Problem("keys must be exactly 1 to " + std::to_string(count) + ", but " +
                schema_.columns[0].name + " " + std::to_string(key) + " is missing");
      }
    }
    if (count < rule_.levelsReached) {
      Problem(std::to_string(count) + " rows, but the game reaches " + schema_.columns[0].name +
              " 1 to " + std::to_string(rule_.levelsReached));
    }
  }

  void CheckPositive() {
    for (const char* name : rule_.positiveColumns) {
      const std::size_t c = ColumnIndex(schema_, name);
      for (std::size_t row = 0; row < table_.rows.size(); ++row) {
        if (!(CellNumber(table_.rows[row][c]) > 0)) {
          Problem(RowName(row) + ": " + name + " is " + FormatCell(table_.rows[row][c]) +
                  ", it must be greater than 0");
        }
      }
    }
  }

  void CheckRising(const std::string& name) {
    const std::size_t c = ColumnIndex(schema_, name);
    std::map<int, std::size_t> rowByKey;
    for (std::size_t row = 0; row < table_.rows.size(); ++row) rowByKey[Key(row)] = row;
    const std::size_t* previous = nullptr;
    for (const auto& [key, row] : rowByKey) {
      if (previous && !(CellNumber(table_.rows[row][c]) > CellNumber(table_.rows[*previous][c]))) {
        Problem(RowName(row) + ": " + name + " " + FormatCell(table_.rows[row][c]) +
                " is not greater than " + FormatCell(table_.rows[*previous][c]) + " of " +
                RowName(*previous));
      }
      previous = &row;
    }
  }

  const TableRule& rule_;
  const TableSchema& schema_;
  const std::string label_;
  DecodedTable table_;
  std::vector<std::string> problems_;
};

std::vector<std::string> CheckTable(const TableRule& rule, const fs::path& dir) {
  const TableSchema& schema = *FindTableSchema(rule.fileName);
  std::string label = std::string(rule.fileName) + ".bytes";
  const auto bytes = ReadWholeFile(dir / label);
  if (!bytes) return {label + ": missing; the game reads it at start-up"};
  try {
    return TableChecker(rule, schema, label, DecodeTable(schema, bytes, label)).Problems();
  } catch (const TableToolError& e) {
    return {e.what()};
  }
}
}  // namespace

std::vector<std::string> CheckTables(const fs::path& dir) {
  std::vector<std::string> problems;
  for (const TableRule& rule : kRules) {
    const auto found = CheckTable(rule, dir);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  return problems;
}
