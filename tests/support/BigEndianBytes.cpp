/*
 * Builds big-endian byte sequences for tests: values are appended one by one, while a row's two
 * length bytes are reserved first and overwritten once the row closes.
 */
#include "support/BigEndianBytes.h"

#include <bit>

namespace testing_support {

BigEndianBytes& BigEndianBytes::Put(std::uint64_t value, int width) {
  // Goes from the highest byte down: 0x1234 at width 2 appends 0x12, then 0x34, as the cast drops
  // all higher bits.
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
    bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  return *this;
}

void BigEndianBytes::CloseRow() {
  if (!rowOpen_) return;
  // Includes the two length bytes themselves, so a row holding one Int gets 6.
  const std::size_t length = bytes_.size() - openRow_;
  bytes_[openRow_] = static_cast<std::uint8_t>(length >> 8);
  bytes_[openRow_ + 1] = static_cast<std::uint8_t>(length);
  rowOpen_ = false;
}

BigEndianBytes& BigEndianBytes::Row() {
  CloseRow();
  openRow_ = bytes_.size();
  rowOpen_ = true;
  return Short(0);
}

BigEndianBytes& BigEndianBytes::RowWithLength(std::int16_t length) {
  CloseRow();
  // Leaves no row open, so CloseRow() never overwrites the given length.
  return Short(length);
}

BigEndianBytes& BigEndianBytes::Ints(std::initializer_list<std::int32_t> values) {
  for (std::int32_t value : values) Int(value);
  return *this;
}

BigEndianBytes& BigEndianBytes::Float(float value) {
  return Put(std::bit_cast<std::uint32_t>(value), 4);
}

BigEndianBytes& BigEndianBytes::Double(double value) {
  return Put(std::bit_cast<std::uint64_t>(value), 8);
}

BigEndianBytes& BigEndianBytes::Text(std::string_view utf8) {
  Short(static_cast<std::int16_t>(utf8.size() + 2));
  bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
  return *this;
}

BigEndianBytes& BigEndianBytes::Raw(std::initializer_list<std::uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

std::vector<std::uint8_t> BigEndianBytes::bytes() {
  CloseRow();
  return bytes_;
}

}  // namespace testing_support
