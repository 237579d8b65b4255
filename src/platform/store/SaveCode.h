#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace platform {

// A whole save as one line of text that survives a chat or a note:
// "citysweep-save-1." + base64url of the zlib-compressed JSON of every key
// with its kind and value and the time the code was made, then "." and the
// CRC-32 of the text before it, so that a code cut short or edited by hand
// is refused instead of loaded.
struct SaveCodeContents {
  StoreEntries entries;
  // When the code was made, as the game writes date-times ("yyyy-MM-dd HH:mm:ss").
  std::string made;
};

// Why a text is no save code this version can load; the message names what
// is wrong, for the player.
class SaveCodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kSaveCodeVersion = 1;
// Longer pastes are refused before anything is decoded.
inline constexpr std::size_t kMaxSaveCodeLength = 1 << 20;

std::string EncodeSaveCode(const SaveCodeContents& contents);
// Spaces and line breaks a chat put into the code are ignored. Throws
// SaveCodeError.
SaveCodeContents DecodeSaveCode(const std::string& code);

}  // namespace platform
