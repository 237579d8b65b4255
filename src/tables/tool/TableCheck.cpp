#include "tables/tool/TableCheck.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/resources/Resources.h"
#include "tables/GameLimits.h"
#include "tables/ResourcesManager.h"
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
  // Must not fall as the key rises: a higher level paying less than a lower
  // one is a slip in the data, not a design.
  std::vector<const char*> notFallingColumns = {};
};

const TableRule kRules[] = {
    {"LevelUpModel_LevelUp",
     GameLimits::kTopPlayerLevel,
     {"LvExpectedReward", "LvRewardTimes", "LvExperience"},
     nullptr,
     {"LvExpectedReward", "LvRewardTimes"}},
    {"LevelUpCitySpeedModel_Speed", GameLimits::kTopUpgradeLevel, {"CitySpeed", "LvPice"}, nullptr},
    {"LevelUpToolsModel_ToolPrice", GameLimits::kTopUpgradeLevel, {"BasePrice", "LvPice"}, nullptr},
    {"LevelUpGarbageModel_Garbage", GameLimits::kTopUpgradeLevel, {"LvPice"}, nullptr},
    {"LevelOfflineRewardModel_OfflineReward", 0, {"OfflineBaseReward", "OfflineReward"}, "Timer"},
    {"LeevelBusUpgrades_Stands",
     GameLimits::kTopDecorationLevel,
     {"LvPice", "LvPSIncome", "LvPSIncomePrice"},
     nullptr},
    {"LeevelStreetlampUpgrades_Decoration", GameLimits::kTopDecorationLevel, {"LvPice"}, nullptr},
};

std::size_t ColumnIndex(const TableSchema& schema, const std::string& name) {
  for (std::size_t c = 0; c < schema.columns.size(); ++c) {
    if (schema.columns[c].name == name) return c;
  }
  throw std::logic_error(schema.fileName + " has no column " + name);
}

const TableRule* RuleOf(const std::string& fileName) {
  for (const TableRule& rule : kRules) {
    if (rule.fileName == fileName) return &rule;
  }
  return nullptr;
}

class TableChecker {
 public:
  TableChecker(const TableRule& rule, const TableSchema& schema, std::string label,
               const std::vector<CellRow>& rows)
      : rule_(rule), schema_(schema), label_(std::move(label)), rows_(rows) {}

  std::vector<std::string> Problems() {
    CheckKeys();
    CheckFinite();
    CheckPositive();
    if (rule_.risingColumn) CheckRising(rule_.risingColumn, true);
    for (const char* name : rule_.notFallingColumns) CheckRising(name, false);
    return problems_;
  }

 private:
  int Key(std::size_t row) const { return std::get<std::int32_t>(rows_[row][0]); }

  std::string RowName(std::size_t row) const {
    return "row " + std::to_string(row + 1) + " (" + schema_.columns[0].name + " " +
           std::to_string(Key(row)) + ")";
  }

  void Problem(const std::string& text) { problems_.push_back(label_ + ": " + text); }

  void CheckKeys() {
    const int count = static_cast<int>(rows_.size());
    std::map<int, std::size_t> rowOfKey;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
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
              " 1 to " + std::to_string(rule_.levelsReached) + ": no row with " +
              schema_.columns[0].name + " " + std::to_string(count + 1));
    }
  }

  // Infinities and NaN would spread through every sum the game makes.
  void CheckFinite() {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      for (std::size_t c = 0; c < schema_.columns.size(); ++c) {
        if (!std::isfinite(CellNumber(rows_[row][c]))) {
          Problem(RowName(row) + ": " + schema_.columns[c].name + " is " +
                  FormatCell(rows_[row][c]) + ", it must be a finite number");
        }
      }
    }
  }

  void CheckPositive() {
    for (const char* name : rule_.positiveColumns) {
      const std::size_t c = ColumnIndex(schema_, name);
      for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (!(CellNumber(rows_[row][c]) > 0)) {
          Problem(RowName(row) + ": " + name + " is " + FormatCell(rows_[row][c]) +
                  ", it must be greater than 0");
        }
      }
    }
  }

  // Along the keys in order: each value greater than the one before when
  // `strictly`, else at least equal to it.
  void CheckRising(const std::string& name, bool strictly) {
    const std::size_t c = ColumnIndex(schema_, name);
    std::map<int, std::size_t> rowByKey;
    for (std::size_t row = 0; row < rows_.size(); ++row) rowByKey[Key(row)] = row;
    const std::size_t* previous = nullptr;
    for (const auto& [key, row] : rowByKey) {
      const double value = CellNumber(rows_[row][c]);
      const double before = previous ? CellNumber(rows_[*previous][c]) : 0.0;
      if (previous && !(strictly ? value > before : value >= before)) {
        Problem(RowName(row) + ": " + name + " " + FormatCell(rows_[row][c]) + " is " +
                (strictly ? "not greater than " : "less than ") + FormatCell(rows_[*previous][c]) +
                " of " + RowName(*previous));
      }
      previous = &row;
    }
  }

  const TableRule& rule_;
  const TableSchema& schema_;
  const std::string label_;
  const std::vector<CellRow>& rows_;
  std::vector<std::string> problems_;
};

using LoadBytes =
    std::function<std::shared_ptr<const std::vector<std::uint8_t>>(const std::string& fileName)>;

// The seven tables the game reads, each loaded by `load` and named by its file
// name and `suffix`.
std::vector<std::string> CheckReadTables(const LoadBytes& load, const std::string& suffix) {
  std::vector<std::string> problems;
  for (const TableRule& rule : kRules) {
    const TableSchema& schema = *FindTableSchema(rule.fileName);
    const std::string label = rule.fileName + suffix;
    const auto bytes = load(rule.fileName);
    const auto found =
        bytes ? CheckTableBytes(schema, bytes, label)
              : std::vector<std::string>{label + ": missing; the game reads it at start-up"};
    problems.insert(problems.end(), found.begin(), found.end());
  }
  return problems;
}
}  // namespace

std::vector<std::string> CheckTableRows(const TableSchema& schema, const std::vector<CellRow>& rows,
                                        const std::string& label) {
  const TableRule* rule = RuleOf(schema.fileName);
  if (!rule) return {};
  return TableChecker(*rule, schema, label, rows).Problems();
}

std::vector<std::string> CheckTableBytes(const TableSchema& schema,
                                         std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                         const std::string& label) {
  try {
    const DecodedTable table = DecodeTable(schema, std::move(bytes), label);
    std::vector<std::string> problems;
    if (table.trailingBytes > 0) {
      problems.push_back(label + ": " + std::to_string(table.trailingBytes) +
                         " bytes after the last row");
    }
    const auto found = CheckTableRows(schema, table.rows, label);
    problems.insert(problems.end(), found.begin(), found.end());
    return problems;
  } catch (const TableToolError& e) {
    return {e.what()};
  }
}

std::vector<std::string> CheckTables(const fs::path& dir) {
  return CheckReadTables(
      [&](const std::string& fileName) { return ReadWholeFile(dir / (fileName + ".bytes")); },
      ".bytes");
}

std::vector<std::string> CheckLoadedTables() {
  return CheckReadTables(
      [](const std::string& fileName) -> std::shared_ptr<const std::vector<std::uint8_t>> {
        const auto asset = ResourcesManager::Load<platform::BinaryAsset>("ExcelData/" + fileName);
        if (!asset) return nullptr;
        return {asset, &asset->bytes()};
      },
      "");
}
