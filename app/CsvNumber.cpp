/*
 * Formats with three decimals, then trims: 12.000 becomes "12", 0.250 "0.25", -0.0001 "0".
 */
#include "CsvNumber.h"

#include <cstdio>

std::string CsvNumber(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string cell = text;
  cell.erase(cell.find_last_not_of('0') + 1);
  if (cell.back() == '.') cell.pop_back();
  if (cell == "-0") cell = "0";
  return cell;
}
