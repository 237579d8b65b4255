#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/store/KeyValueStore.h"
#include "platform/time/DateTime.h"

// Makes the engine ready for a run of the game: the store (the SQLite save
// file when one is given, with the analytics event log next to it; else the
// fresh in-memory store), the resources folder and the seed of the random
// source. Throws with the path when the save file cannot be used, and, before
// the save is opened, naming the table and key when a table the game reads
// would fail it (the same check as `tables check`).
void StartGameServices(const std::optional<std::filesystem::path>& save,
                       const std::filesystem::path& resources, std::uint64_t seed);

// From now on the game plays on an in-memory store holding `entries`, so
// that nothing it does is written back to where they came from.
void PlayOnCopy(const platform::StoreEntries& entries);

// The analytics event log kept next to a save file: "<stem>-events.jsonl".
std::filesystem::path EventLogPath(const std::filesystem::path& save);

// The local date-time from now on is `start` plus the game time.
void FollowGameTimeFrom(platform::DateTime start);
