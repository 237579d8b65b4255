/*
 * Tests the table tool in the order its data flows: schemas, the binary format, the CSV format,
 * and the check of a whole folder. Encoding and decoding, and writing and parsing, are run against
 * each other as well as against fixed bytes and texts. Errors are compared by their wording,
 * because the file, row, column or offset they name is what leads a user to the bad value. The
 * folder tests start from FitTables, a folder without problems, and spoil it one way at a time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/BigEndianBytes.h"
#include "support/TempDir.h"
#include "tables/TableSchemas.h"
#include "tables/tool/TableCheck.h"
#include "tables/tool/TableCsv.h"
#include "tables/tool/TableFile.h"
#include "tables/tool/TableToolError.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing_support::BigEndianBytes;
using testing_support::TempDir;

// A name without a schema would dereference null here, so pass only names that exist.
const TableSchema& Schema(const char* name) {
  return *FindTableSchema(name);
}

// Returns the message instead of throwing, so a table of cases can compare it; CSV that parses
// gives "no error", which matches none of the expected messages.
std::string ParseError(const char* table, const std::string& csv) {
  try {
    ParseTableCsv(Schema(table), csv, "T.csv");
  } catch (const TableToolError& e) {
    return e.what();
  }
  return "no error";
}

// `make` gets the key, counted from 1, not an index from 0.
template <class MakeRow>
std::vector<CellRow> Rows(int count, MakeRow make) {
  std::vector<CellRow> rows;
  for (int k = 1; k <= count; ++k) rows.push_back(make(k));
  return rows;
}

std::shared_ptr<const std::vector<std::uint8_t>> Share(std::vector<std::uint8_t> bytes) {
  return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

TEST(TableSchemaTest, SchemasFollowTheRowDeclarations) {
  EXPECT_EQ(AllTableSchemas().size(), 17u);
  const TableSchema& razors = Schema("RazorsModel_Razors");
  std::string columns;
  for (const auto& column : razors.columns) {
    columns += column.name + ":" + ColumnTypeName(column.type) + " ";
  }
  // The order counts as much as the names and types: the binary rows and the CSV header both
  // follow it.
  EXPECT_EQ(columns,
            "Lv:int RazorSpeed:float RazorRollSpeed:float GradeIncomePlus:float RazorOnePrice:int "
            "RazorTwoPrice:int RazorThreePrice:int RazorFourPrice:int ");
  EXPECT_EQ(FindTableSchema("LevelUpModel_LevelUpModel"), nullptr);
}

// A row takes 2 bytes for its length field and 4 for each column, int or float: 2 + 4 * 4 = 18, 2
// + 3 * 4 = 14 and 2 + 8 * 4 = 34.
TEST(TableFileTest, RowSizesFollowTheColumns) {
  const struct {
    const char* table;
    std::size_t rowBytes;
  } cases[] = {{"LevelUpModel_LevelUp", 18},
               {"LevelUpToolsModel_ToolPrice", 14},
               {"RazorsModel_Razors", 34}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    const TableSchema& schema = Schema(c.table);
    CellRow row;
    for (const auto& column : schema.columns) {
      row.push_back(column.type == ColumnType::Int ? Cell(std::int32_t{1}) : Cell(1.0f));
    }
    const auto bytes = EncodeTable(schema, {row, row});
    ASSERT_EQ(bytes.size(), 4 + 2 * c.rowBytes);
    // Bytes 0 to 3 hold the row count, so the first row's length field is bytes 4 and 5, high byte
    // first.
    EXPECT_EQ(bytes[4] << 8 | bytes[5], static_cast<int>(c.rowBytes));
  }
}

TEST(TableFileTest, EncodesTheWorkedExampleAndDecodesItBack) {
  const TableSchema& schema = Schema("LeevelSpectatorUpgrades_Spectator");
  const std::vector<CellRow> rows = {{std::int32_t{5}, 1.0f}};
  const auto bytes = EncodeTable(schema, rows);
  // Row count 1, then the length 0x0A = 10 (2 + 4 + 4), the int 5, and 1.0f as 0x3F800000.
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x00, 0x00, 0x00, 0x01, 0x00, 0x0A, 0x00, 0x00, 0x00,
                                              0x05, 0x3F, 0x80, 0x00, 0x00}));
  const DecodedTable decoded = DecodeTable(schema, Share(bytes), "S.bytes");
  EXPECT_EQ(decoded.rows, rows);
  EXPECT_EQ(decoded.trailingBytes, 0u);
}

// In the second case the row count takes 4 bytes, the first row 14, and the second row's length,
// int and one float 10 more. The file therefore ends at offset 28, just where LvPice should begin.
// The third case has a single byte after the count, half of a length field.
TEST(TableFileTest, AShortFileNamesTheFileRowColumnAndOffset) {
  const TableSchema& schema = Schema("LevelUpToolsModel_ToolPrice");
  const struct {
    std::vector<std::uint8_t> bytes;
    const char* message;
  } cases[] = {
      {{0, 0}, "T.bytes: reading the row count at offset 0: needs 4 bytes, 2 left"},
      {BigEndianBytes().Count(2).Row().Int(1).Float(2).Float(3).Row().Int(2).Float(2).bytes(),
       "T.bytes: row 2 of 2: column LvPice: reading float at offset 28: needs 4 bytes, 0 left"},
      {BigEndianBytes().Count(1).Raw({0}).bytes(),
       "T.bytes: row 1 of 1: reading short at offset 4: needs 2 bytes, 1 left"},
  };
  for (const auto& c : cases) {
    try {
      DecodeTable(schema, Share(c.bytes), "T.bytes");
      ADD_FAILURE() << "decoded " << c.message;
    } catch (const TableToolError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// The text must come back byte for byte, so the writer has to choose the short form 14.1 over the
// longer decimal the float really holds, and 3000000 over an exponent.
TEST(TableCsvTest, ReadsPlainDecimalAndWritesItBackTheSame) {
  const std::string csv =
      "Lv,BasePrice,LvPice\n"
      "1,2,14.1\n"
      "2,0.001,3000000\n"
      "3,-2.5,16777216\n";
  const auto rows = ParseTableCsv(Schema("LevelUpToolsModel_ToolPrice"), csv, "T.csv");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][2], Cell(14.1f));
  EXPECT_EQ(rows[1][1], Cell(0.001f));
  std::ostringstream written;
  WriteTableCsv(Schema("LevelUpToolsModel_ToolPrice"), rows, written);
  EXPECT_EQ(written.str(), csv);
}

// ParseCell refuses exponents, so even the largest float and 1e-7 have to be written out in full,
// with enough digits to read back as the same float.
TEST(TableCsvTest, EveryFloatIsWrittenInPlainDecimalThatReadsBackTheSame) {
  for (const float value : {1e20f, 3.4028235e38f, 1e-7f, -0.0f, 0.1f, 123456.79f}) {
    const std::string text = FormatCell(value);
    SCOPED_TRACE(text);
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos);
    EXPECT_EQ(ParseCell(text, ColumnType::Float), Cell(value));
  }
}

// The input has a UTF-8 byte order mark, blanks after commas, CRLF line ends and empty lines; none
// of them may change a value or count as a row.
TEST(TableCsvTest, ToleratesSpreadsheetHabits) {
  const auto rows = ParseTableCsv(Schema("LevelUpCarModel_Car"),
                                  "\xEF\xBB\xBFLv, LvPice\r\n1, 5\r\n\r\n2,6\r\n\n", "C.csv");
  EXPECT_EQ(rows, (std::vector<CellRow>{{std::int32_t{1}, 5.0f}, {std::int32_t{2}, 6.0f}}));
}

TEST(TableCsvTest, ErrorsNameTheFileLineRowAndColumn) {
  const char* tools = "LevelUpToolsModel_ToolPrice";
  const std::string header = "Lv,BasePrice,LvPice\n";
  const struct {
    std::string csv;
    std::string message;
  } cases[] = {
      {"", "T.csv: the file is empty; it needs the header Lv,BasePrice,LvPice"},
      {"Lv,BasePrice\n", "T.csv: line 1: the header has 2 columns, the table has 3"},
      {"Lv,LvPice,BasePrice\n", "T.csv: line 1, column 2: the header names \"LvPice\""},
      {header + "1,2,3\n2,3\n", "T.csv: line 3, row 2: 2 values, the table has 3 columns"},
      {header + "1,2,3,4\n", "T.csv: line 2, row 1: 4 values, the table has 3 columns"},
      {header + "\n1,x,3\n", "T.csv: line 3, row 1, column 2 (BasePrice): \"x\" is not a float"},
      {header + "1.5,2,3\n", "T.csv: line 2, row 1, column 1 (Lv): \"1.5\" is not an int"},
      {header + "2147483648,2,3\n", "column 1 (Lv): \"2147483648\" is out of range for an int"},
      {header + "1,2,1e5\n", "column 3 (LvPice): \"1e5\" is not a float in plain decimal"},
      {header + "1,nan,3\n", "column 2 (BasePrice): \"nan\" is not a float"},
      {header + "1,2,\n", "column 3 (LvPice): \"\" is not a float"},
      {header + "1,2," + std::string(40, '9') + "\n", "is out of range for a float"},
      {header + std::string("1,2\0x,3\n", 8),
       "column 2 (BasePrice): \"2\\x00x\" is not a float in plain decimal"},
      {"Lv,Base\x01Price,LvPice\n", "the header names \"Base\\x01Price\" where the table has"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.csv);
    EXPECT_THAT(ParseError(tools, c.csv), HasSubstr(c.message));
  }
}

// A folder with the eight tables the game reads, every one fit, which a case
// then spoils.
class FitTables {
 public:
  // The row counts are the levels the game reaches: 35 for levelling up, 20 for upgrades and world
  // prices, 5 for the decorations. The values stay inside the limits CheckTables sets, so a case
  // that spoils one of them knows where its problem comes from.
  FitTables() {
    Put("LevelUpModel_LevelUp", Rows(35, [](int k) { return CellRow{k, k * 10, k * 30, k * 5}; }));
    for (const char* upgrade : {"LevelUpCitySpeedModel_Speed", "LevelUpToolsModel_ToolPrice",
                                "LevelUpGarbageModel_Garbage"}) {
      Put(upgrade, Rows(20, [](int k) { return CellRow{k, 1.0f * k, 10.0f * k}; }));
    }
    Put("WorldPriceModel_Price", Rows(20, [](int k) { return CellRow{k, 1.0f, 2.0f, 0.5f * k}; }));
    // The timers must rise from one Id to the next: 60, 120, 180.
    Put("LevelOfflineRewardModel_OfflineReward", Rows(3, [](int k) {
          return CellRow{k, 60.0f * k, 5.0f * k, 15.0f * k};
        }));
    for (const char* decoration :
         {"LeevelBusUpgrades_Stands", "LeevelStreetlampUpgrades_Decoration"}) {
      // LvPSIncome runs from 29 down to 25, which fits both the bus stands' lower limit of 0.5 and
      // the street lamps' upper limit of 100.
      Put(decoration, Rows(5, [](int k) { return CellRow{k, 100.0f * k, 30.0f - k, 4.0f * k}; }));
    }
  }

  // Replaces the whole file. The rows go through EncodeTable, so even a spoiled table is well
  // formed and only its content is wrong. The stream is a temporary, closed at the end of the
  // statement, so the bytes are on disk before CheckTables reads them.
  void Put(const std::string& table, const std::vector<CellRow>& rows) {
    const auto bytes = EncodeTable(Schema(table.c_str()), rows);
    std::ofstream(dir / (table + ".bytes"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  // The folder goes with this object, so run CheckTables while it lives.
  TempDir dir;
};

// Gives the spoiled cases their meaning: without this, a problem they find might have been there
// before.
TEST(TableCheckTest, AFitFolderHasNoProblems) {
  FitTables tables;
  EXPECT_THAT(CheckTables(tables.dir.path()), testing::IsEmpty());
}

TEST(TableCheckTest, TheRealTablesAreFit) {
  EXPECT_THAT(CheckTables(fs::path(CITYSWEEP_RESOURCE_DIR) / "ExcelData"), testing::IsEmpty());
}

TEST(TableCheckTest, ReportsWhatWouldBreakTheGame) {
  const auto tools = [](int k) { return CellRow{k, 1.0f, 10.0f}; };
  // The same Timer in each row: the second is not greater than the first, and equal is already a
  // problem.
  const auto offline = [](int k) { return CellRow{k, 60.0f, 5.0f, 15.0f}; };
  const struct {
    const char* table;
    std::vector<CellRow> rows;
    std::string problem;
  } cases[] = {
      {"LevelUpToolsModel_ToolPrice", Rows(19, tools),
       "LevelUpToolsModel_ToolPrice.bytes: 19 rows, but the game reaches Lv 1 to 20"},
      {"LevelUpToolsModel_ToolPrice",
       Rows(20,
            [](int k) {
              // Key 21 in place of 7 keeps the count at 20, so the keys themselves must be looked
              // at to notice the gap.
              return CellRow{k == 7 ? 21 : k, 1.0f, 10.0f};
            }),
       "LevelUpToolsModel_ToolPrice.bytes: keys must be exactly 1 to 20, but Lv 7 is missing"},
      {"LevelUpToolsModel_ToolPrice",
       Rows(20,
            [](int k) {
              // Here 7 is missing too, but the case looks for the message about the repeated 6.
              return CellRow{k == 7 ? 6 : k, 1.0f, 10.0f};
            }),
       "LevelUpToolsModel_ToolPrice.bytes: row 7 (Lv 6) repeats the key of row 6"},
      {"LevelUpToolsModel_ToolPrice",
       Rows(20,
            [](int k) {
              return CellRow{k, 1.0f, k == 4 ? 0.0f : 10.0f};
            }),
       "LevelUpToolsModel_ToolPrice.bytes: row 4 (Lv 4): LvPice is 0, it must be greater than 0"},
      {"LeevelBusUpgrades_Stands",
       Rows(5,
            [](int k) {
              return CellRow{k, 100.0f, k == 1 ? -1.0f : 10.0f, 5.0f};
            }),
       "row 1 (Lv 1): LvPSIncome is -1, it must be greater than 0"},
      {"LevelUpModel_LevelUp",
       Rows(35,
            [](int k) {
              return CellRow{k, 1, 3, k == 35 ? 0 : 5};
            }),
       "row 35 (Lv 35): LvExperience is 0"},
      // A world's first level paying what the first level of the game pays.
      {"LevelUpModel_LevelUp",
       Rows(35,
            [](int k) {
              // Row 14 pays 10 * 14 = 140, so the 1 in row 15 is a step down.
              return CellRow{k, k == 15 ? 1 : 10 * k, 30 * k, 5};
            }),
       "row 15 (Lv 15): LvExpectedReward 1 is less than 140 of row 14 (Lv 14)"},
      {"LevelUpModel_LevelUp",
       Rows(35,
            [](int k) {
              // Only the last row drops: 30 * 34 = 1020 in row 34, then 3.
              return CellRow{k, 10 * k, k == 35 ? 3 : 30 * k, 5};
            }),
       "row 35 (Lv 35): LvRewardTimes 3 is less than 1020 of row 34 (Lv 34)"},
      {"LevelOfflineRewardModel_OfflineReward", Rows(3, offline),
       "row 2 (Id 2): Timer 60 is not greater than 60 of row 1 (Id 1)"},
      {"LevelUpCitySpeedModel_Speed",
       Rows(20,
            [](int k) {
              return CellRow{k, k == 1 ? 1e9f : 0.2f, 10.0f};
            }),
       "row 1 (Lv 1): CitySpeed is 1000000000, it must be at most 100"},
      {"LeevelBusUpgrades_Stands",
       Rows(5,
            [](int k) {
              // Above 0 but far too small, so it meets the limit of 0.5 and not the "greater than
              // 0" message that -1 gets in the same column. The number is printed without an
              // exponent.
              return CellRow{k, 100.0f, k == 2 ? 1e-15f : 10.0f, 5.0f};
            }),
       "row 2 (Lv 2): LvPSIncome is 0.000000000000001, it must be at least 0.5"},
      {"LeevelStreetlampUpgrades_Decoration",
       Rows(5,
            [](int k) {
              return CellRow{k, 100.0f, k == 5 ? 1e9f : 0.1f, 5.0f};
            }),
       "row 5 (Lv 5): LvPSIncome is 1000000000, it must be at most 100"},
      {"LevelOfflineRewardModel_OfflineReward",
       {{1, -60.0f, 5.0f, 15.0f}, {2, 60.0f, 5.0f, 15.0f}},
       "row 1 (Id 1): Timer is -60, it must be greater than 0"},
      {"LevelUpToolsModel_ToolPrice",
       Rows(20,
            [](int k) {
              // Still a finite float, so only the upper limit catches it. The message shows the
              // exact value of the float nearest to 3e38.
              return CellRow{k, k == 3 ? 3e38f : 1.0f, 10.0f};
            }),
       "row 3 (Lv 3): BasePrice is 300000000549775575777803994281145270272, it must be at most "
       "1000000000000000"},
      {"LeevelStreetlampUpgrades_Decoration",
       Rows(5,
            [](int k) {
              // Street lamps may have an LvPSIncome of 0, unlike the bus stands, so it takes a
              // negative number to break their lower limit.
              return CellRow{k, 100.0f, k == 4 ? -0.5f : 0.1f, 5.0f};
            }),
       "row 4 (Lv 4): LvPSIncome is -0.5, it must be at least 0"},
      {"LevelOfflineRewardModel_OfflineReward",
       {{2, 600.0f, 5.0f, 15.0f}, {1, 900.0f, 5.0f, 15.0f}},
       "row 1 (Id 2): Timer 600 is not greater than 900 of row 2 (Id 1)"},
  };
  // The last case lists Id 2 before Id 1. Its timers are compared in order of Id, not of rows, so
  // 600 for Id 2 is held against 900 for Id 1 although that row comes later.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    FitTables tables;
    tables.Put(c.table, c.rows);
    // Contains, not an exact list, since one spoiled value can bring several problems: a repeated
    // key also leaves another one missing.
    EXPECT_THAT(CheckTables(tables.dir.path()), testing::Contains(HasSubstr(c.problem)));
  }
}

TEST(TableCheckTest, ReportsMissingDamagedAndPaddedFiles) {
  FitTables tables;
  fs::remove(tables.dir / "LeevelStreetlampUpgrades_Decoration.bytes");
  // A row count of 1 and then one byte of the first length field. The size is given because the
  // literal contains zero bytes.
  std::ofstream(tables.dir / "LevelUpGarbageModel_Garbage.bytes", std::ios::binary)
      << std::string("\0\0\0\1\0", 5);
  // Appending leaves the 35 rows readable, so the two extra bytes are the only problem in this
  // file.
  std::ofstream(tables.dir / "LevelUpModel_LevelUp.bytes", std::ios::app | std::ios::binary)
      << "xy";

  // The list is complete: each damaged file is reported once, the others not at all, and one bad
  // file does not keep the rest from being checked.
  EXPECT_THAT(CheckTables(tables.dir.path()),
              testing::UnorderedElementsAre(
                  "LevelUpModel_LevelUp.bytes: 2 bytes after the last row",
                  "LevelUpGarbageModel_Garbage.bytes: row 1 of 1: reading short at offset 4: "
                  "needs 2 bytes, 1 left",
                  "LeevelStreetlampUpgrades_Decoration.bytes: missing; the game reads it at "
                  "start-up"));
}

}  // namespace
