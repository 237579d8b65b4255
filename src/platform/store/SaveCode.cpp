/*
 * Turns a save into one line of text and back. Encoding builds a JSON document of typed values,
 * compresses it, writes it in base64url after the prefix and version, and appends a checksum of
 * all the text before it. Decoding undoes these steps in reverse, but checks length, prefix,
 * version and checksum before it decodes or unpacks anything. Bad input is refused with
 * SaveCodeError, so a caller gets complete contents or none.
 */
#include "platform/store/SaveCode.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/store/ZlibStream.h"

namespace platform {

namespace {

using nlohmann::json;

constexpr std::string_view kPrefix = "citysweep-save-";
// A compressed save a thousand times its size is no save of ours.
constexpr std::size_t kMaxContentsSize = 16 << 20;
// A character's place here is its 6-bit value; both directions use it.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

[[noreturn]] void Refuse(const std::string& why) {
  throw SaveCodeError(why);
}

[[noreturn]] void RefuseDamaged(const std::string& detail) {
  Refuse("The save code is damaged or cut short: " + detail + ".");
}

// Gathers bytes in `bits` and takes six bits at a time from the top of the `count` still
// unwritten. The single byte 77 (01001101) gives 010011 = 19, "T"; the two bits left are filled up
// to 010000 = 16, "Q". The result is "TQ", with no "=" added.
std::string Base64Url(const std::string& bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::uint32_t bits = 0;
  int count = 0;
  for (const char c : bytes) {
    // Bits already written shift out at the top; at most 4 + 8 = 12 are still waiting.
    bits = (bits << 8) | static_cast<unsigned char>(c);
    count += 8;
    while (count >= 6) {
      count -= 6;
      text += kAlphabet[(bits >> count) & 63];
    }
  }
  if (count > 0) text += kAlphabet[(bits << (6 - count)) & 63];
  return text;
}

// The way back: "TQ" gives 19 and 16, together 1232 in twelve bits; the upper eight are 77, and
// the four left over are filling and are dropped.
std::string FromBase64Url(std::string_view text) {
  std::array<int, 256> values{};
  values.fill(-1);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  }
  std::string bytes;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char c : text) {
    const int value = values[static_cast<unsigned char>(c)];
    if (value < 0) RefuseDamaged("it holds a character no save code has");
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes += static_cast<char>((bits >> count) & 0xff);
    }
  }
  return bytes;
}

std::string Checksum(std::string_view text) {
  // Eight hex digits and the closing null.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08lx", static_cast<unsigned long>(Crc32(text)));
  return hex;
}

std::string Decompress(const std::string& bytes) {
  Inflated unpacked = ZlibDecompress(bytes, kMaxContentsSize);
  if (unpacked.problem == Inflated::Problem::kTooLarge) {
    RefuseDamaged("its contents unpack to more than any save holds");
  }
  if (unpacked.problem != Inflated::Problem::kNone) RefuseDamaged("its contents do not decompress");
  // A member of a local is not moved on return by itself; without the move the text would be
  // copied.
  return std::move(unpacked.bytes);
}

// Floats keep their exact value as JSON numbers; the values JSON has no
// number for are named.
json FloatJson(float value) {
  // The JSON library writes a number that is not finite as null, which would lose the value.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return static_cast<double>(value);
}

// An int 5 becomes ["int",5] and a float 0.5 becomes ["float",0.5]; ReadValue relies on this pair.
json ValueJson(const StoredValue& value) {
  return std::visit(
      [](const auto& typed) -> json {
        using T = std::decay_t<decltype(typed)>;
        if constexpr (std::is_same_v<T, std::int32_t>) {
          return json::array({"int", typed});
        } else if constexpr (std::is_same_v<T, float>) {
          return json::array({"float", FloatJson(typed)});
        } else {
          return json::array({"text", typed});
        }
      },
      value);
}

StoredValue ReadValue(const std::string& key, const json& entry) {
  const auto wrong = [&key](const std::string& what) -> SaveCodeError {
    return SaveCodeError("The save code's value \"" + key + "\" " + what + "; nothing was loaded.");
  };
  if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string()) {
    throw wrong("has no kind");
  }
  const std::string kind = entry[0].get<std::string>();
  const json& value = entry[1];
  if (kind == "int") {
    if (!value.is_number_integer()) throw wrong("is not a whole number, as an int must be");
    // The parser holds numbers without a minus sign as unsigned, and they are compared as such:
    // 18446744073709551615 read as int64 would be -1 and pass.
    if (value.is_number_unsigned()
            ? value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()
            : value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                  value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
      throw wrong("is out of range for an int");
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
  }
  if (kind == "float") {
    if (value.is_string()) {
      const std::string name = value.get<std::string>();
      if (name == "NaN") return std::numeric_limits<float>::quiet_NaN();
      if (name == "Infinity") return std::numeric_limits<float>::infinity();
      if (name == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    // A string other than the three names ends up here too and is refused.
    if (!value.is_number()) throw wrong("is not a number, as a float must be");
    const double number = value.get<double>();
    // Checked before the cast, since converting a double outside float's range is undefined.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
      throw wrong("is out of range for a float");
    }
    return static_cast<float>(number);
  }
  if (kind == "text") {
    if (!value.is_string()) throw wrong("is not a text");
    return value.get<std::string>();
  }
  throw wrong("is of an unknown kind \"" + kind + "\"");
}

SaveCodeContents ReadContents(const std::string& text) {
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    RefuseDamaged("its contents are not the JSON a save code holds");
  }
  const auto made = document.find("made");
  const auto values = document.find("values");
  if (made == document.end() || !made->is_string() || values == document.end() ||
      !values->is_object()) {
    RefuseDamaged("its contents lack the time it was made or its values");
  }
  SaveCodeContents contents{{}, made->get<std::string>()};
  for (const auto& [key, entry] : values->items()) {
    // ReadValue throws at the first bad value, so partly read contents are dropped.
    contents.entries.emplace(key, ReadValue(key, entry));
  }
  return contents;
}

std::string WithoutSpaces(const std::string& code) {
  std::string kept;
  kept.reserve(code.size());
  for (const char c : code) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') kept += c;
  }
  return kept;
}

}  // namespace

std::string EncodeSaveCode(const SaveCodeContents& contents) {
  json values = json::object();
  for (const auto& [key, value] : contents.entries) values[key] = ValueJson(value);
  const json document = {
      {"version", kSaveCodeVersion}, {"made", contents.made}, {"values", values}};
  // The checksum covers the prefix and version too, so a change to either is caught as well.
  const std::string body = std::string(kPrefix) + std::to_string(kSaveCodeVersion) + "." +
                           Base64Url(ZlibCompress(document.dump()));
  return body + "." + Checksum(body);
}

SaveCodeContents DecodeSaveCode(const std::string& pasted) {
  if (pasted.size() > kMaxSaveCodeLength) {
    Refuse("The text is " + std::to_string(pasted.size()) +
           " characters long, more than any save code (at most " +
           std::to_string(kMaxSaveCodeLength) + ").");
  }
  const std::string code = WithoutSpaces(pasted);
  if (code.empty()) Refuse("The save code is empty.");
  if (code.rfind(kPrefix, 0) != 0) {
    Refuse("This is not a citysweep save code: it does not start with \"" + std::string(kPrefix) +
           "\".");
  }
  // With no dot, versionEnd is npos and the version is all the rest; a bare "1" then passes the
  // version checks and is refused below for its missing checksum.
  const std::size_t versionEnd = code.find('.', kPrefix.size());
  const std::string version = code.substr(kPrefix.size(), versionEnd - kPrefix.size());
  // Six digits at most keep std::stoi from overflowing: 999999 fits an int.
  if (version.empty() || version.size() > 6 ||
      version.find_first_not_of("0123456789") != std::string::npos) {
    RefuseDamaged("its format version is not a number");
  }
  if (std::stoi(version) > kSaveCodeVersion) {
    Refuse("This save code was made by a newer version of citysweep (format " + version +
           "; this version reads format " + std::to_string(kSaveCodeVersion) +
           " and older): update the game to load it.");
  }
  // Newer formats are gone by now, so this refuses lower numbers such as 0.
  if (std::stoi(version) != kSaveCodeVersion) RefuseDamaged("its format version is unknown");
  // The last dot starts the checksum; if it is also the first, there is a version but no checksum.
  const std::size_t checksumStart = code.rfind('.');
  if (versionEnd == std::string::npos || checksumStart == versionEnd) {
    RefuseDamaged("its checksum is missing");
  }
  const std::string body = code.substr(0, checksumStart);
  if (code.substr(checksumStart + 1) != Checksum(body)) {
    RefuseDamaged("its checksum does not match");
  }
  return ReadContents(Decompress(FromBase64Url(body.substr(versionEnd + 1))));
}

}  // namespace platform
