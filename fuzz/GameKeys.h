#pragma once

#include <optional>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "platform/store/KeyValueStore.h"

// Every key the game stores, in all four worlds.
const std::vector<std::string>& AllGameKeys();

// A value for a key drawn from `data`, or nothing (the key absent): of any
// kind, often one near a limit (0, -1, the top levels, the largest int, NaN,
// infinities, world names, switch texts, date-times).
std::optional<platform::StoredValue> FuzzedValue(FuzzedDataProvider& data);
