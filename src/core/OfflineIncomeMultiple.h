#pragma once

// How many times the garbage income of the first upgrade levels the current
// world's tools, speed and garbage levels earn: each item pays the tools
// row's BasePrice, the city passes items in proportion to its speed, and
// each garbage level makes as many more items payable. The offline reward's
// amounts are for the first levels and grow by this, so that time away is
// worth about the same minutes of income wherever the player left.
float OfflineIncomeMultiple();
