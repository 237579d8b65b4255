/*
 * Checks the platform's compression, decompression and checksum against zlib itself. Two helpers
 * call zlib directly, one to pack and one to unpack, so each direction is tested against a partner
 * that the platform code did not supply.
 */
#include "platform/store/ZlibStream.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

using platform::Inflated;
using platform::ZlibCompress;
using platform::ZlibDecompress;

std::string ZlibMade(const std::string& text) {
  // This is the worst-case length. compress2 takes it as the room available and overwrites it with
  // the length used, to which the string is then cut.
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
            reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), 9);
  packed.resize(size);
  return packed;
}

// A zlib stream does not tell its unpacked length, so the caller must pass one that is large
// enough; too small a size fails the check.
std::string ZlibRead(const std::string& packed, std::size_t size) {
  std::string text(size, '\0');
  uLongf length = size;
  EXPECT_EQ(
      uncompress(reinterpret_cast<Bytef*>(text.data()), &length,
                 reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())),
      Z_OK);
  text.resize(length);
  return text;
}

// The 300 entries are much alike, so packing them to under half their size is a fair demand.
std::string Sample() {
  std::string text = R"({"version":1,"values":{)";
  for (int i = 0; i < 300; ++i)
    text += "\"key_" + std::to_string(i) + "\":[\"int\"," + std::to_string(i * 7) + "],";
  return text + "}}";
}

// Streams of either make read with the other, so codes move between builds
// and versions whichever compressed them.
TEST(ZlibStream, ReadsZlibsStreamsAndZlibReadsItsOwn) {
  for (const std::string& text : {std::string(), std::string("a"), Sample()}) {
    const Inflated read = ZlibDecompress(ZlibMade(text), 1 << 20);
    EXPECT_EQ(read.problem, Inflated::Problem::kNone);
    EXPECT_EQ(read.bytes, text);
    EXPECT_EQ(ZlibRead(ZlibCompress(text), text.size()), text);
  }
  EXPECT_LT(ZlibCompress(Sample()).size(), Sample().size() / 2);
}

TEST(ZlibStream, UnpacksUpToItsLimitAndNoFurther) {
  const std::string text(100000, 'x');
  const std::string packed = ZlibMade(text);
  struct Case {
    std::size_t limit;
    Inflated::Problem problem;
  };
  // The limit is inclusive: 100000 bytes fit a limit of 100000, and one less is too large.
  for (const Case c :
       {Case{100000, Inflated::Problem::kNone}, Case{99999, Inflated::Problem::kTooLarge},
        Case{70000, Inflated::Problem::kTooLarge}}) {
    const Inflated read = ZlibDecompress(packed, c.limit);
    EXPECT_EQ(read.problem, c.problem) << c.limit;
    if (c.problem == Inflated::Problem::kNone) {
      // Comparing inside EXPECT_TRUE keeps a failure from printing 100000 characters.
      EXPECT_TRUE(read.bytes == text);
    }
  }
}

TEST(ZlibStream, RefusesWhatIsNoZlibStream) {
  std::string flipped = ZlibMade(Sample());
  // The first two bytes, read as one number, must divide by 31; this flip changes it by 256, which
  // does not.
  flipped[0] ^= 0x01;  // the header's check fails
  for (const std::string& bytes : {std::string(), std::string("ABC"), flipped}) {
    EXPECT_EQ(ZlibDecompress(bytes, 1 << 20).problem, Inflated::Problem::kDamaged) << bytes;
  }
}

TEST(ZlibStream, Crc32IsZlibs) {
  const std::string text = Sample();
  // This is the published check value of CRC-32 for these nine digits.
  EXPECT_EQ(platform::Crc32("123456789"), 0xcbf43926u);
  EXPECT_EQ(platform::Crc32(text),
            crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

}  // namespace
