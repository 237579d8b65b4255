/*
 * Decodes table rows from a shared byte buffer through a cursor, position, that each read moves
 * forward. Numeric reads go through TakeBigEndian, and it and readBytes call RequireBytes before
 * touching the buffer, so a read that runs past the end throws with the cursor unmoved. A row's
 * ReadImpl must therefore read its columns in exactly the order they are stored.
 */
#include "tables/LocalBean.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "tables/Utf8.h"

int ReadRowCount(const std::vector<std::uint8_t>& raws) {
  if (raws.size() < 4) {
    throw TableReadError("reading the row count at offset 0: needs 4 bytes, " +
                         std::to_string(raws.size()) + " left");
  }
  // Each byte is widened to unsigned before shifting, so the top byte never shifts into a sign
  // bit. Bytes 00 00 00 14 give 20; a top bit that is set gives a negative count.
  return static_cast<std::int32_t>(std::uint32_t{raws[0]} << 24 | std::uint32_t{raws[1]} << 16 |
                                   std::uint32_t{raws[2]} << 8 | std::uint32_t{raws[3]});
}

int LocalBean::readFromBytes(std::shared_ptr<const std::vector<std::uint8_t>> bytes, int startPos) {
  raws = std::move(bytes);
  position = startPos;
  messageLength = readShort();
  // A following row started from -1 fails in RequireBytes, whose check rejects a negative
  // position.
  return ReadImpl() ? position : -1;
}

void LocalBean::RequireBytes(int width, const char* what) const {
  const auto size = static_cast<std::int64_t>(raws ? raws->size() : 0);
  // Done in 64 bits so the subtraction cannot overflow. With 10 bytes and position 8, left is 2: a
  // short fits, while an int throws "needs 4 bytes, 2 left".
  const std::int64_t left = size - position;
  if (position >= 0 && width <= left) return;
  std::string message = std::string("reading ") + what + " at offset " + std::to_string(position);
  message += position < 0 ? ", before the start of the bytes"
                          : ": needs " + std::to_string(width) + " bytes, " +
                                std::to_string(std::max<std::int64_t>(left, 0)) + " left";
  throw TableReadError(message);
}

std::uint64_t LocalBean::TakeBigEndian(int width, const char* what) {
  RequireBytes(width, what);
  std::uint64_t value = 0;
  // Each step moves the earlier bytes up by eight bits: 01 02 becomes 1, then 256 + 2 = 258.
  for (int i = 0; i < width; ++i) value = value << 8 | (*raws)[position++];
  return value;
}

void LocalBean::readBytes(std::span<std::uint8_t> datas, int buffLength) {
  // The negative test comes first because the cast would turn a negative length into a huge size.
  if (buffLength < 0 || static_cast<std::size_t>(buffLength) > datas.size()) {
    throw TableReadError("reading " + std::to_string(buffLength) + " bytes into a buffer of " +
                         std::to_string(datas.size()));
  }
  RequireBytes(buffLength, "bytes");
  std::copy_n(raws->begin() + position, buffLength, datas.begin());
  position += buffLength;
}

std::int16_t LocalBean::readShort() {
  return static_cast<std::int16_t>(TakeBigEndian(2, "short"));
}

bool LocalBean::readBool() {
  // A bool takes two bytes in the file, and every value other than 1 reads as false.
  return readShort() == 1;
}

std::int32_t LocalBean::readInt() {
  return static_cast<std::int32_t>(TakeBigEndian(4, "int"));
}

std::int64_t LocalBean::readLong() {
  return static_cast<std::int64_t>(TakeBigEndian(8, "long"));
}

float LocalBean::readFloat() {
  return std::bit_cast<float>(static_cast<std::uint32_t>(TakeBigEndian(4, "float")));
}

double LocalBean::readDouble() {
  return std::bit_cast<double>(TakeBigEndian(8, "double"));
}

platform::DateTime LocalBean::readDate() {
  const int start = position;
  const std::int64_t milliseconds = readLong();
  // A date-time spans 0001-01-01 to 9999-12-31; beyond that the tick count
  // would also overflow before long.
  constexpr std::int64_t kEarliest = -t19700101 / time_factor;
  // This is 253402300799999, the last millisecond before the year 10000. Checking the range first
  // keeps the multiplication below within 64 bits.
  constexpr std::int64_t kLatest = (kTicksTo10000 - t19700101) / time_factor - 1;
  if (milliseconds < kEarliest || milliseconds > kLatest) {
    throw TableReadError("reading date at offset " + std::to_string(start) + ": " +
                         std::to_string(milliseconds) +
                         " ms from 1970 is outside 0001-01-01 to 9999-12-31");
  }
  return {t19700101 + milliseconds * time_factor};
}

std::string LocalBean::readLocalString() {
  const int start = position;
  const std::int16_t length = readShort();
  // A stored length of 7 means five bytes of text, and 2 means an empty string.
  if (length < 2) {
    throw TableReadError("reading string at offset " + std::to_string(start) + ": length " +
                         std::to_string(length) + " is below the 2 bytes of the length itself");
  }
  // Checked before the buffer is allocated, and it makes the failure name the string text instead
  // of plain bytes.
  RequireBytes(length - 2, "string text");
  std::vector<std::uint8_t> text(static_cast<std::size_t>(length - 2));
  readBytes(text, length - 2);
  return DecodeUtf8(text);
}

std::string LocalBean::readCommonString() {
  return readLocalString();
}
