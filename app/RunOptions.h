#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "platform/time/DateTime.h"

// Options that `play` and `sim` share, each declared into the caller's field.

// --seed N: the seed of the random source.
CLI::Option* AddSeedOption(CLI::App& app, std::uint64_t& seed, const std::string& otherwise);
// --now DATETIME: the local date-time at start.
CLI::Option* AddNowOption(CLI::App& app, std::optional<platform::DateTime>& now);
// --resources DIR; the folder (given or the build's) must hold ExcelData/,
// checked once every option is read.
CLI::Option* AddResourcesOption(CLI::App& app, std::filesystem::path& resources);
// --replay FILE, a recording to play, which `excluded` cannot go with, and
// --force, which needs it: play one made with another build. Returns --force.
CLI::Option* AddReplayOptions(CLI::App& app, std::optional<std::filesystem::path>& replay,
                              bool& force, const std::string& help,
                              const std::vector<CLI::Option*>& excluded);
