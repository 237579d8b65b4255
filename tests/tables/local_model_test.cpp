/*
 * Builds the row models over in-memory table files and checks what they hold afterwards. A test
 * first hands bytes to the resource store, then makes a model and asks it for rows, either as a
 * list in file order or by key. The layout relied on is a big-endian four-byte row count, then for
 * each row a two-byte length and four bytes per column. Damaged input is expected to show up as
 * logged error lines and missing rows, not as an exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ClassWide.h"
#include "platform/resources/Resources.h"
#include "support/BigEndianBytes.h"
#include "support/Fresh.h"
#include "support/LogLines.h"
#include "support/TableFiles.h"
#include "tables/TableModels.h"

namespace {

using testing::HasSubstr;
using testing_support::BigEndianBytes;
using testing_support::ErrorLines;
using testing_support::InstallTable;
using testing_support::TableBytes;

constexpr const char* kTools = "LevelUpToolsModel_ToolPrice";

// Tools rows: Lv, BasePrice, LvPice.
const std::vector<testing_support::Row> kThreeTools = {
    {1, 2.0f, 10.0f}, {2, 2.5f, 25.0f}, {3, 3.0f, 60.0f}};

class LocalModelTest : public testing_support::Fresh {
 protected:
  // Call this before making the model, since the model finds the bytes under this path. Taking raw
  // bytes lets a case pass a table that is cut short or has an odd row count.
  static void AddTools(std::vector<std::uint8_t> bytes) {
    platform::Resources::AddBinary(std::string("ExcelData/") + kTools, std::move(bytes));
  }
};

TEST_F(LocalModelTest, ReadsEveryRowInFileOrderAndIgnoresTrailingBytes) {
  auto bytes = TableBytes(kThreeTools);
  // The row count of 3 decides where reading stops, so these extra bytes must give neither a
  // fourth row nor an error line.
  bytes.insert(bytes.end(), {0xDE, 0xAD, 0xBE});
  AddTools(bytes);

  LevelUpToolsModel_ToolPriceModel model;
  ASSERT_EQ(model.GetAllBeans().size(), 3u);
  EXPECT_EQ(model.GetAllBeans()[1].BasePrice, 2.5f);
  EXPECT_EQ(model.GetAllBeans()[2].LvPice, 60.0f);
  ASSERT_NE(model.GetBeanById(3), nullptr);
  EXPECT_EQ(model.GetBeanById(3)->LvPice, 60.0f);
  EXPECT_EQ(model.GetBeanById(4), nullptr);
  EXPECT_EQ(model.GetBeanById(0), nullptr);
  EXPECT_EQ(model.FullPath(), "ExcelData/LevelUpToolsModel_ToolPrice");
  EXPECT_THAT(ErrorLines(), testing::IsEmpty());
}

TEST_F(LocalModelTest, LevelUpRowKeepsItsFourInts) {
  InstallTable("LevelUpModel_LevelUp", {{1, 100, 300, 50}});
  LevelUpModel_LevelUpModel model;
  const LevelUpModel_LevelUp* row = model.GetBeanById(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->LvExpectedReward, 100);
  EXPECT_EQ(row->LvRewardTimes, 300);
  EXPECT_EQ(row->LvExperience, 50);
  // Two bytes for the row length plus four columns of four bytes: 2 + 4 * 4 = 18.
  EXPECT_EQ(row->getLength(), 18);
}

TEST_F(LocalModelTest, RowsAreKeyedByTheirKeyColumnNotTheirPosition) {
  InstallTable("LevelOfflineRewardModel_OfflineReward",
               {{3, 180.0f, 3.0f, 6.0f}, {1, 60.0f, 1.0f, 2.0f}, {2, 120.0f, 2.0f, 4.0f}});
  LevelOfflineRewardModel_OfflineRewardModel model;
  ASSERT_NE(model.GetBeanById(3), nullptr);
  EXPECT_EQ(model.GetBeanById(3)->Timer, 180.0f);
  EXPECT_EQ(model.GetAllBeans().front().Id, 3);
}

// Duplicate keys are no error: the list keeps both rows, while the lookup by key gives the one
// read last, here 9.0 instead of 2.0.
TEST_F(LocalModelTest, ALaterRowWinsItsKeyAndBothStayListed) {
  InstallTable(kTools, {{1, 2.0f, 10.0f}, {1, 9.0f, 90.0f}});
  LevelUpToolsModel_ToolPriceModel model;
  EXPECT_EQ(model.GetAllBeans().size(), 2u);
  EXPECT_EQ(model.GetBeanById(1)->BasePrice, 9.0f);
}

TEST_F(LocalModelTest, ARowCountBelowOneIsAnEmptyTableWithoutError) {
  // The smallest int is written as a subtraction because 2147483648 does not fit an int, so its
  // negation would not be an int literal.
  for (const std::int32_t count : {0, -1, -2147483647 - 1}) {
    SCOPED_TRACE(count);
    platform::ResetClassWideState();
    // A complete row follows the count, so a reader that ignored the count would find something to
    // list.
    AddTools(BigEndianBytes().Count(count).Row().Int(1).Float(2.0f).Float(10.0f).bytes());

    LevelUpToolsModel_ToolPriceModel model;
    EXPECT_TRUE(model.GetAllBeans().empty());
    EXPECT_THAT(ErrorLines(), testing::IsEmpty());
  }
}

TEST_F(LocalModelTest, AFileTooShortForItsRowCountIsLoggedAndEmpty) {
  for (const auto& bytes : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{0, 0, 1}}) {
    SCOPED_TRACE(bytes.size());
    platform::ResetClassWideState();
    AddTools(bytes);

    LevelUpToolsModel_ToolPriceModel model;
    EXPECT_TRUE(model.GetAllBeans().empty());
    // Exactly one line may be logged per pass, which is why the state is reset inside the loop.
    // The second pass has three bytes, so its message ends in "3 left".
    EXPECT_THAT(ErrorLines(),
                testing::ElementsAre(AllOf(HasSubstr("ExcelData/LevelUpToolsModel_ToolPrice"),
                                           HasSubstr("row count at offset 0: needs 4 bytes, " +
                                                     std::to_string(bytes.size()) + " left"))));
  }
}

TEST_F(LocalModelTest, AShortLastRowKeepsTheRowsBeforeItAndLogsWhere) {
  // Three rows take 4 + 3 * 14 = 46 bytes, and 40 remain after the cut. Row 3 starts at offset 32,
  // its key at 34 and BasePrice at 38, which leaves 2 bytes for that float.
  auto bytes = TableBytes(kThreeTools);
  bytes.resize(bytes.size() - 6);  // the last row ends two bytes into BasePrice
  AddTools(bytes);

  LevelUpToolsModel_ToolPriceModel model;
  ASSERT_EQ(model.GetAllBeans().size(), 2u);
  EXPECT_NE(model.GetBeanById(2), nullptr);
  EXPECT_EQ(model.GetBeanById(3), nullptr);
  EXPECT_THAT(ErrorLines(),
              testing::ElementsAre("Reading table ExcelData/LevelUpToolsModel_ToolPrice: row 3 of "
                                   "3: column BasePrice: reading float at offset 38: needs 4 "
                                   "bytes, 2 left"));
}

TEST_F(LocalModelTest, AMissingFileIsLoggedAndEmpty) {
  LevelUpToolsModel_ToolPriceModel model;
  EXPECT_TRUE(model.GetAllBeans().empty());
  EXPECT_EQ(model.GetBeanById(1), nullptr);
  EXPECT_THAT(ErrorLines(), testing::ElementsAre(HasSubstr("LevelUpToolsModel_ToolPrice")));
}

}  // namespace
