#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Checks the compiled table files in `dir` that the game reads: each present
// and readable, keys exactly 1 to N, rows for every level the game reaches,
// offline rewards in strictly ascending Timer, and positive prices, amounts
// and intervals. Returns one line per problem; none when the game can run.
std::vector<std::string> CheckTables(const std::filesystem::path& dir);
