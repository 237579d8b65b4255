#pragma once

#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "tables/tool/TableCells.h"

// The rows of the seven tables the game reads, as the build made them.
const std::vector<std::vector<CellRow>>& RealTables();

// Replaces the game's seven tables in the resources with `tables`.
void InstallTables(const std::vector<std::vector<CellRow>>& tables);
