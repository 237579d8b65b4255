#pragma once

#include <string>

// A number as a CSV cell: plain decimal with at most three decimals, no
// trailing zeros ("12", "0.25", "1500000000").
std::string CsvNumber(double value);
