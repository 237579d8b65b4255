#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A warning when the compiled tables in `compiled` (<table>.bytes) are older
// than a source of theirs in `sources` (the CSVs and generate.py, which
// writes them), or the CSVs older than generate.py: a run would measure the
// tables as they were, not as edited. Nothing when all is current or either
// folder is missing.
std::optional<std::string> StaleTablesWarning(const std::filesystem::path& compiled,
                                              const std::filesystem::path& sources);
