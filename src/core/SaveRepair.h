#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Values read from the store made fit for use where they are read, so that a
// save damaged on disk or edited by hand cannot crash the game or spoil it
// for good. Each repair writes one log line naming the key and the value
// (once per key and value, not at every read); the store is left as it is.
namespace SaveRepair {

// A level into 1 to `highest` (its table's highest key); `highest` 0 (no
// table read yet) leaves the top open.
std::int32_t Level(const std::string& key, std::int32_t stored, std::int32_t highest);
// A coin balance or the level-up accumulator: not a number, infinite or
// negative reads as 0.
float Amount(const std::string& key, float stored);
// Seconds left on a countdown: not a number or infinite reads as 0; below -1
// (where an ended countdown stops) as -1, above a year as a year.
float CountdownSeconds(const std::string& key, float stored);
// A count of shown ads plus one, staying at the largest int instead of
// overflowing.
std::int32_t NextCount(const std::string& key, std::int32_t stored);

// The log line of a repair: `value` (as the log shows it) under `key` is
// read as `readAs`.
void Report(const std::string& key, const std::string& value, const std::string& readAs);
// The same for a value stored as another kind than its key's, whose key the
// player is also told of (WrongKindKeys).
void ReportWrongKind(const std::string& key, const std::string& value, const std::string& readAs);
// The keys ReportWrongKind has named in this process, in the order met.
const std::vector<std::string>& WrongKindKeys();

// A float as the log shows it: the shortest text that reads back, or "NaN".
std::string NumberText(float value);

}  // namespace SaveRepair
