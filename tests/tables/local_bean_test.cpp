/*
 * Checks LocalBean's readers against bytes written by hand or with BigEndianBytes. ProbeBean puts
 * a row length in front of its bytes and reads no columns, so a test can then call the readers
 * itself; the table rows go through the same readFromBytes() but read their own columns. All
 * readers of a bean move one cursor, so the order of calls decides what each one sees. Bytes that
 * cannot be read end in a TableReadError, whose text several tests compare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "support/BigEndianBytes.h"
#include "tables/LocalBean.h"
#include "tables/TableRows.h"

namespace {

using testing_support::BigEndianBytes;
using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// The buffer is const and shared, so several rows can read from the same bytes.
Bytes Share(std::vector<std::uint8_t> bytes) {
  return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

// A row without columns, so a test can call the readers one by one after the
// row length has been read.
class ProbeBean : public LocalBean {
 public:
  explicit ProbeBean(std::vector<std::uint8_t> columns, bool accept = true) : accept_(accept) {
    // These two bytes serve as the row length, so the given columns start at offset 2; the offsets
    // in the expected messages include them.
    columns.insert(columns.begin(), {0x00, 0x00});
    // Calls ReadImpl() while the object is still being constructed; this class's override is
    // reached, and accept_ is already set.
    next_ = readFromBytes(Share(std::move(columns)), 0);
  }
  int next() const { return next_; }
  int offset() const { return position; }

 protected:
  // Consumes nothing, which leaves the cursor just behind the row length. Returning false makes
  // readFromBytes() return -1.
  bool ReadImpl() override { return accept_; }

 private:
  bool accept_;
  int next_ = 0;
};

TEST(LocalBeanTest, ReadsTheWorkedExampleRowAndReturnsTheNextOffset) {
  const Bytes file =
      Share({0x00, 0x00, 0x00, 0x01, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x05, 0x3F, 0x80, 0x00, 0x00});
  LeevelSpectatorUpgrades_Spectator row;
  // Starts behind the four-byte row count: 4 + 2 for the length + 4 for the int + 4 for the float
  // = 14.
  EXPECT_EQ(row.readFromBytes(file, 4), 14);
  EXPECT_EQ(row.Lv, 5);
  EXPECT_EQ(row.LvPice, 1.0f);
  EXPECT_EQ(row.getLength(), 10);
}

TEST(LocalBeanTest, NumbersAreBigEndianTwosComplementAndIeee) {
  EXPECT_EQ(ProbeBean({0xFF, 0xFF, 0xFF, 0xFE}).readInt(), -2);
  EXPECT_EQ(ProbeBean({0x12, 0x34, 0x56, 0x78}).readInt(), 0x12345678);
  EXPECT_EQ(ProbeBean({0xC0, 0x00, 0x00, 0x00}).readFloat(), -2.0f);
  // 0x8000 is -32768, the lowest 16-bit value.
  EXPECT_EQ(ProbeBean({0x80, 0x00}).readShort(), std::numeric_limits<std::int16_t>::min());
  EXPECT_EQ(ProbeBean({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFD}).readLong(), -3);
  EXPECT_EQ(ProbeBean({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}).readLong(),
            0x0102030405060708);
  EXPECT_EQ(ProbeBean({0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}).readDouble(), -2.0);
  // NaN is unequal even to itself, so an equality check could not pass.
  EXPECT_TRUE(std::isnan(ProbeBean({0x7F, 0xC0, 0x00, 0x00}).readFloat()));
}

// A reader that took a byte too many or too few would shift all values after it.
TEST(LocalBeanTest, EachReaderConsumesExactlyItsWidth) {
  ProbeBean bean(BigEndianBytes()
                     .Short(7)
                     .Short(1)
                     .Int(9)
                     .Float(0.5f)
                     .Long(11)
                     .Double(0.25)
                     .Long(0)
                     .Text("ab")
                     .Int(42)
                     .bytes());
  const int start = bean.offset();
  EXPECT_EQ(bean.readShort(), 7);
  EXPECT_TRUE(bean.readBool());
  EXPECT_EQ(bean.readInt(), 9);
  EXPECT_EQ(bean.readFloat(), 0.5f);
  EXPECT_EQ(bean.readLong(), 11);
  EXPECT_EQ(bean.readDouble(), 0.25);
  // Only the eight bytes it takes matter here; its value has tests of its own.
  bean.readDate();
  EXPECT_EQ(bean.readCommonString(), "ab");
  // The final 4 is the string: two bytes of length and two of text.
  EXPECT_EQ(bean.offset() - start, 2 + 2 + 4 + 4 + 8 + 8 + 8 + 4);
  EXPECT_EQ(bean.readInt(), 42);
}

// A bool takes two bytes and both count: 256 is stored as 01 00, which a reader looking at the
// first byte alone would take for true.
TEST(LocalBeanTest, BoolIsTrueOnlyForOne) {
  const struct {
    std::int16_t stored;
    bool expected;
  } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}, {256, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(ProbeBean(BigEndianBytes().Short(c.stored).bytes()).readBool(), c.expected);
  }
}

// 86400000 is 24 * 60 * 60 * 1000, exactly one day. Negative counts go back from 1970, so -1000 is
// the last second of 1969.
TEST(LocalBeanTest, DateCountsMillisecondsSince1970WithoutZone) {
  const struct {
    std::int64_t milliseconds;
    platform::DateTime expected;
  } cases[] = {
      {0, platform::DateTime::FromCivil(1970, 1, 1)},
      {86400000, platform::DateTime::FromCivil(1970, 1, 2)},
      {1772719629250, platform::DateTime::FromCivil(2026, 3, 5, 14, 7, 9, 250)},
      {-1000, platform::DateTime::FromCivil(1969, 12, 31, 23, 59, 59)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.milliseconds);
    EXPECT_EQ(ProbeBean(BigEndianBytes().Long(c.milliseconds).bytes()).readDate(), c.expected);
  }
}

TEST(LocalBeanTest, DateReachesFromYearOneToYear9999AndFailsBeyond) {
  EXPECT_EQ(ProbeBean(BigEndianBytes().Long(-62135596800000).bytes()).readDate(),
            platform::DateTime::FromCivil(1, 1, 1));
  EXPECT_EQ(ProbeBean(BigEndianBytes().Long(253402300799999).bytes()).readDate(),
            platform::DateTime::FromCivil(9999, 12, 31, 23, 59, 59, 999));
  // The tick count would overflow from about 8.6e14 ms on.
  const std::int64_t beyond[] = {253402300800000, 860201606885478,
                                 922337203685478, std::numeric_limits<std::int64_t>::max(),
                                 -62135596800001, std::numeric_limits<std::int64_t>::min()};
  for (const std::int64_t milliseconds : beyond) {
    SCOPED_TRACE(milliseconds);
    // The int in front moves the date to offset 6, past 2 bytes of length and 4 of int, so the
    // message must give where the date starts.
    ProbeBean bean(BigEndianBytes().Int(7).Long(milliseconds).bytes());
    bean.readInt();
    try {
      bean.readDate();
      ADD_FAILURE() << "read as a date";
    } catch (const TableReadError& e) {
      EXPECT_NE(std::string(e.what()).find("reading date at offset 6"), std::string::npos)
          << e.what();
    }
  }
}

// A length of 2 covers only the field itself, so the text is empty. In the malformed case 6 covers
// the field and four bytes: the lone FF gives one U+FFFD and the cut-off pair E2 82 gives one
// more, not two.
TEST(LocalBeanTest, StringsCountTheirLengthFieldAndDecodeUtf8) {
  ProbeBean empty(BigEndianBytes().Short(2).Int(3).bytes());
  EXPECT_EQ(empty.readLocalString(), "");
  EXPECT_EQ(empty.offset(), 4);
  EXPECT_EQ(empty.readInt(), 3);

  EXPECT_EQ(ProbeBean(BigEndianBytes().Text("Straße 街").bytes()).readLocalString(), "Straße 街");
  // Malformed sequences come out as U+FFFD, so the text stays valid UTF-8.
  EXPECT_EQ(
      ProbeBean(BigEndianBytes().Short(6).Raw({'a', 0xFF, 0xE2, 0x82}).bytes()).readLocalString(),
      "a\xEF\xBF\xBD\xEF\xBF\xBD");
}

// The stored length, even -5 or 999, is only kept for getLength(). The next offset comes from the
// columns read, so the rows end at 14 and 24 in each case.
TEST(LocalBeanTest, RowLengthFieldDoesNotMoveTheCursor) {
  const struct { std::int16_t length; } cases[] = {{0}, {10}, {-5}, {999}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const Bytes file = Share(BigEndianBytes()
                                 .Count(2)
                                 .RowWithLength(c.length)
                                 .Ints({1})
                                 .Float(2.5f)
                                 .RowWithLength(c.length)
                                 .Ints({2})
                                 .Float(3.5f)
                                 .bytes());
    LeevelSpectatorUpgrades_Spectator first, second;
    EXPECT_EQ(first.readFromBytes(file, 4), 14);
    EXPECT_EQ(second.readFromBytes(file, 14), 24);
    EXPECT_EQ(second.Lv, 2);
    EXPECT_EQ(second.LvPice, 3.5f);
    EXPECT_EQ(second.getLength(), c.length);
  }
}

TEST(LocalBeanTest, ReadingPastTheEndFailsNamingWhatAndWhere) {
  ProbeBean bean({0x00, 0x00, 0x01});
  try {
    bean.readInt();
    FAIL() << "an int with 3 bytes left was read";
  } catch (const TableReadError& e) {
    EXPECT_STREQ(e.what(), "reading int at offset 2: needs 4 bytes, 3 left");
  }
  EXPECT_THROW(ProbeBean({}).readShort(), TableReadError);
  // Seven bytes are one short of a double.
  EXPECT_THROW(ProbeBean({0, 0, 0, 0, 0, 0, 0}).readDouble(), TableReadError);
}

// 1 is less than the field's own two bytes, -4 is negative, and 10 promises eight bytes of text
// where two are left.
TEST(LocalBeanTest, StringLengthsOutsideTheBytesFail) {
  EXPECT_THROW(ProbeBean(BigEndianBytes().Short(1).bytes()).readLocalString(), TableReadError);
  EXPECT_THROW(ProbeBean(BigEndianBytes().Short(-4).bytes()).readLocalString(), TableReadError);
  EXPECT_THROW(ProbeBean(BigEndianBytes().Short(10).Raw({'a', 'b'}).bytes()).readLocalString(),
               TableReadError);
}

TEST(LocalBeanTest, ARowThatRefusesItsColumnsReturnsMinusOne) {
  EXPECT_EQ(ProbeBean({}, false).next(), -1);
  // An accepted row without columns ends right behind its length, at 2.
  EXPECT_EQ(ProbeBean({}, true).next(), 2);
}

TEST(LocalBeanTest, AColumnReadFailureNamesTheColumn) {
  // The count fills offsets 0 to 3, the row length 4 and 5, and the int 6 to 9. The float
  // therefore starts at 10 with two bytes left.
  const Bytes file = Share(BigEndianBytes().Count(1).Row().Ints({1}).Raw({0x41, 0x20}).bytes());
  LevelUpToolsModel_ToolPrice row;
  try {
    row.readFromBytes(file, 4);
    FAIL() << "a row with a short column was read";
  } catch (const TableReadError& e) {
    // The reader's own message is kept, with the column's name put in front.
    EXPECT_STREQ(e.what(), "column BasePrice: reading float at offset 10: needs 4 bytes, 2 left");
  }
}

}  // namespace
