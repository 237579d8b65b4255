#pragma once

#include <cstdint>
#include <string>

#include "platform/store/KeyValueStore.h"

// The game's reading of its keys, each of which holds one kind of value
// (StoreKeys::AllKeys). A number stored as the other number kind reads as
// its value. Anything else (a text under a number key, a number under a text
// key, a fraction or a number beyond an int under an int key) reads as the
// nearest sound value, the default when there is none, with one warning
// naming the key. Nothing is written back: the stored value stays until the
// game writes that key for a reason of its own.
namespace StoredValues {

// From the store in use; `fallback` when the key is absent.
std::int32_t Int(const std::string& key, std::int32_t fallback);
float Float(const std::string& key, float fallback);
std::string Text(const std::string& key, const std::string& fallback);

// The same for a value already found under `key` (null when absent).
std::int32_t Int(const std::string& key, const platform::StoredValue* stored,
                 std::int32_t fallback);
float Float(const std::string& key, const platform::StoredValue* stored, float fallback);
std::string Text(const std::string& key, const platform::StoredValue* stored,
                 const std::string& fallback);

}  // namespace StoredValues
