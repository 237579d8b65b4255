#pragma once

#include <string>
#include <unordered_map>

#include "platform/store/KeyValueStore.h"

namespace platform {

// Writes `value` under `key` unless the same value is there already, and
// says whether it wrote: a store that keeps a file commits only changes.
// Floats compare by bits: -0 written over 0 is a change, and a NaN over the
// same NaN is none.
bool WriteIfChanged(std::unordered_map<std::string, StoredValue>& values, const std::string& key,
                    StoredValue value);

}  // namespace platform
