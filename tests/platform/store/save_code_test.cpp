/*
 * Tests the save code, the one-line text that EncodeSaveCode makes of a save and DecodeSaveCode
 * turns back. A code is a prefix with the format version, a payload of zlib-compressed JSON
 * written in 64 plain characters, and a CRC-32 in hex, joined by dots. The helpers build codes by
 * hand in layers, WithValue on Forged and Forged on Framed, so that a test can spoil one layer
 * while those around it stay valid. Each refusal is then matched by its message, which shows that
 * the intended layer refused.
 */
#include "platform/store/SaveCode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using platform::DecodeSaveCode;
using platform::EncodeSaveCode;
using platform::SaveCodeContents;
using platform::SaveCodeError;
using platform::StoredValue;
using testing::HasSubstr;

// Floats compare by their bits, NaN by being NaN.
bool Same(const StoredValue& a, const StoredValue& b) {
  const float* x = std::get_if<float>(&a);
  const float* y = std::get_if<float>(&b);
  if (x && y) {
    return (std::isnan(*x) && std::isnan(*y)) ||
           std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
  }
  // Also reached when only one side is a float; the variant's == compares the kind first, so these
  // are unequal.
  return a == b;
}

// Covers the ends of the int and float ranges, the floats JSON has no number for, text that needs
// escaping or holds UTF-8 beyond ASCII, and an empty key with an empty text.
SaveCodeContents Sample() {
  return {{{"CurrentLv", std::int32_t{12}},
           {"min", std::numeric_limits<std::int32_t>::min()},
           {"max", std::numeric_limits<std::int32_t>::max()},
           {"currentCoins_World_1", 1234.5678f},
           {"tiny", std::numeric_limits<float>::denorm_min()},
           {"largest", std::numeric_limits<float>::max()},
           {"negative zero", -0.0f},
           {"nan", std::numeric_limits<float>::quiet_NaN()},
           {"inf", std::numeric_limits<float>::infinity()},
           {"-inf", -std::numeric_limits<float>::infinity()},
           {"OfflineRewardDataTime", std::string("2027-01-02 10:00:00")},
           {"quotes \"and\" \\ lines\n", std::string("caf\xc3\xa9 \"x\"\n\t")},
           {"", std::string()}},
          "2027-01-02 10:00:05"};
}

TEST(SaveCode, RoundTripKeepsEveryValueAndKind) {
  const SaveCodeContents sample = Sample();
  const SaveCodeContents back = DecodeSaveCode(EncodeSaveCode(sample));
  EXPECT_EQ(back.made, sample.made);
  // Equal sizes, with every sample key found below, also rule out extra keys.
  ASSERT_EQ(back.entries.size(), sample.entries.size());
  for (const auto& [key, value] : sample.entries) {
    const auto found = back.entries.find(key);
    ASSERT_NE(found, back.entries.end()) << key;
    EXPECT_EQ(found->second.index(), value.index()) << key;
    EXPECT_TRUE(Same(found->second, value)) << key;
  }
}

TEST(SaveCode, IsOneLineOfPlainCharactersAndSurvivesWrapping) {
  const std::string code = EncodeSaveCode(Sample());
  EXPECT_EQ(
      code.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_."),
      std::string::npos);
  EXPECT_EQ(code.rfind("citysweep-save-1.", 0), 0u);
  // A chat that wraps the line and a paste with spaces around it.
  std::string wrapped = "  ";
  // The breaks fall inside the payload too, every 40 characters, so trimming the two ends would
  // not be enough to read it.
  for (std::size_t i = 0; i < code.size(); i += 40) wrapped += code.substr(i, 40) + "\r\n";
  EXPECT_EQ(DecodeSaveCode(wrapped).entries.size(), Sample().entries.size());
}

// Any text between the prefix and a checksum that matches it.
std::string Framed(const std::string& version, const std::string& payload) {
  // The checksum covers the prefix and version as well as the payload.
  const std::string body = "citysweep-save-" + version + "." + payload;
  // Eight hex digits and the closing zero; %08lx pads a small checksum so that the length stays
  // fixed.
  char hex[9];
  std::snprintf(
      hex, sizeof hex, "%08lx",
      crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
  return body + "." + hex;
}

// A code a person could forge: valid framing and checksum around any JSON.
std::string Forged(const std::string& json, const std::string& version = "1") {
  // compressBound gives the worst case for the buffer; compress then sets size to the bytes really
  // used, and the resize drops the rest.
  uLongf size = compressBound(static_cast<uLong>(json.size()));
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size,
           reinterpret_cast<const Bytef*>(json.data()), static_cast<uLong>(json.size()));
  packed.resize(size);
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string text;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char c : packed) {
    bits = (bits << 8) | static_cast<unsigned char>(c);
    // Each byte adds 8 bits, and the oldest 6 not yet written are taken while at least 6 remain.
    // The bytes of "ABC" give 16, 20, 9 and 3, which is "QUJD". Bits already used stay above and
    // are masked off by 63.
    for (count += 8; count >= 6;) text += alphabet[(bits >> (count -= 6)) & 63];
  }
  // The 2 or 4 bits left over are filled with zeros on the right, and no padding sign follows. A
  // lone "A" leaves the bits 01, which become 010000, or "Q".
  if (count > 0) text += alphabet[(bits << (6 - count)) & 63];
  return Framed(version, text);
}

// The entry is spliced in as raw JSON, normally a pair of kind and value such as ["int",7], so a
// test can also pass a malformed one.
std::string WithValue(const std::string& entry) {
  return Forged(R"({"version":1,"made":"2027-01-02 10:00:00","values":{"CurrentLv":)" + entry +
                "}}");
}

TEST(SaveCode, ForgedFramingReadsLikeTheRealOne) {
  // Shows that the helpers build readable codes; without this, a refusal below might come from a
  // mistake in them and not from the value under test.
  const SaveCodeContents read = DecodeSaveCode(WithValue(R"(["int",7])"));
  EXPECT_EQ(read.entries.at("CurrentLv"), StoredValue{std::int32_t{7}});
}

struct Refusal {
  const char* name;
  std::string code;
  const char* message;
};

std::string Cut(std::size_t keep) {
  // Half the length ends inside the payload, before the second dot; three characters short leaves
  // five of the eight checksum digits.
  return EncodeSaveCode(Sample()).substr(0, keep);
}

std::string OneCharacterChanged() {
  std::string code = EncodeSaveCode(Sample());
  char& c = code[code.size() / 2];
  // The middle lies in the payload. The new character always differs from the old and is still one
  // a code may hold, so only the checksum can notice.
  c = c == 'A' ? 'B' : 'A';
  return code;
}

TEST(SaveCode, RefusesWhatIsNoSoundCodeNamingWhy) {
  const std::string code = EncodeSaveCode(Sample());
  // Cases made with Framed or Forged carry a matching checksum and so get past it to the layer
  // they test. "QUJD" decodes to "ABC", which is no zlib stream. 2147483648 and -2147483649 each
  // lie one step outside the 32-bit range.
  const Refusal cases[] = {
      {"empty", " \n", "is empty"},
      {"foreign", "{\"coins\": 5}", "not a citysweep save code"},
      {"cut before the checksum", Cut(code.size() / 2), "checksum is missing"},
      {"checksum cut short", Cut(code.size() - 3), "checksum does not match"},
      {"changed by hand", OneCharacterChanged(), "checksum does not match"},
      {"newer format", Forged(R"({"made":"x","values":{}})", "2"), "newer version"},
      {"version not a number", "citysweep-save-x1.AAAA.00000000", "format version is not a number"},
      {"huge paste", std::string(platform::kMaxSaveCodeLength + 1, 'A'), "more than any save code"},
      {"stray character", Framed("1", "AA*A"), "a character no save code has"},
      {"not compressed", Framed("1", "QUJD"), "do not decompress"},
      {"not json", Forged("not json"), "not the JSON"},
      {"no values", Forged(R"({"made":"2027-01-02 10:00:00"})"),
       "lack the time it was made or its values"},
      {"int of text", WithValue(R"(["int","12"])"), "\"CurrentLv\" is not a whole number"},
      {"int with a fraction", WithValue(R"(["int",1.5])"), "is not a whole number"},
      {"int beyond 32 bits", WithValue(R"(["int",2147483648])"), "out of range for an int"},
      {"int below 32 bits", WithValue(R"(["int",-2147483649])"), "out of range for an int"},
      {"float of text", WithValue(R"(["float","many"])"), "is not a number"},
      {"float beyond a float", WithValue(R"(["float",1e300])"), "out of range for a float"},
      {"text of a number", WithValue(R"(["text",5])"), "is not a text"},
      {"unknown kind", WithValue(R"(["bool",true])"), "unknown kind \"bool\""},
      {"no kind", WithValue("12"), "has no kind"},
  };
  for (const Refusal& refusal : cases) {
    try {
      DecodeSaveCode(refusal.code);
      // Records the failure without leaving the loop, so the remaining cases still run. An
      // exception of another type is not caught and fails the test.
      ADD_FAILURE() << refusal.name << ": accepted";
    } catch (const SaveCodeError& error) {
      EXPECT_THAT(error.what(), HasSubstr(refusal.message)) << refusal.name;
    }
  }
}

// A small code that inflates without end is refused, not unpacked into memory.
TEST(SaveCode, RefusesContentsThatInflateBeyondAnySave) {
  // These are spaces despite the name: 16 * 2^20 + 1 = 16777217 of them, one byte past 16 MiB. A
  // run of one character packs very small, so it is the unpacked size that has to be refused.
  const std::string zeros((16 << 20) + 1, ' ');
  try {
    DecodeSaveCode(Forged(zeros));
    ADD_FAILURE() << "accepted";
  } catch (const SaveCodeError& error) {
    EXPECT_THAT(error.what(), HasSubstr("more than any save holds"));
  }
}

}  // namespace
