#pragma once

#include "core/SharedTypes.h"

// What the next level of an upgrade or a decoration costs in the world shown:
// the shared price table's amount times the world's own multiple of it, so
// that each world's prices follow a curve of their own.
float UpgradePrice(ItemType type, int level);
float DecorationPrice(Ornamental kind, int level);
