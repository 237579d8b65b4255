#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/time/DateTime.h"

// A read outside a table file's bytes, or a string length below its own two
// bytes. The message says what was read and at which offset.
class TableReadError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// The row count at the start of a table file: four bytes, big-endian, signed.
int ReadRowCount(const std::vector<std::uint8_t>& raws);

// Base of every table row: reads one row from a table file's bytes, which all
// rows of the file share. Numbers are big-endian on every machine.
class LocalBean {
 public:
  virtual ~LocalBean() = default;

  // 1970-01-01 00:00:00 in ticks of 100 ns, and the ticks in a millisecond.
  static constexpr std::int64_t t19700101 = 621355968000000000;
  static constexpr std::int32_t time_factor = 10000;
  // 10000-01-01 00:00:00 in ticks: the first moment no date-time holds.
  static constexpr std::int64_t kTicksTo10000 = 3155378976000000000;

  // Reads the row length and the columns from `startPos`; returns the offset
  // of the next row, or -1 when the row refused its columns.
  int readFromBytes(std::shared_ptr<const std::vector<std::uint8_t>> raws, int startPos);
  // The row length field, which nothing checks against the columns read.
  int getLength() const { return messageLength; }

  void readBytes(std::span<std::uint8_t> datas, int buffLength);
  std::int16_t readShort();
  bool readBool();
  std::int32_t readInt();
  std::int64_t readLong();
  float readFloat();
  double readDouble();
  // Milliseconds since 1970-01-01 00:00:00, with no time-zone conversion;
  // one outside the years 1 to 9999 fails as a read does.
  platform::DateTime readDate();
  // A length that counts its own two bytes, then that many bytes less two of UTF-8.
  std::string readLocalString();
  std::string readCommonString();

 protected:
  virtual bool ReadImpl() = 0;

  std::int16_t messageLength = 0;
  std::int32_t position = 0;
  std::shared_ptr<const std::vector<std::uint8_t>> raws;

 private:
  // The next `width` bytes, most significant first; `what` names the value
  // in the failure when they are not there.
  std::uint64_t TakeBigEndian(int width, const char* what);
  void RequireBytes(int width, const char* what) const;
};
