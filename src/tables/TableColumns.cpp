/*
 * Turns a column type into the word that names it.
 */
#include "tables/TableColumns.h"

const char* ColumnTypeName(ColumnType type) {
  switch (type) {
    case ColumnType::Int:
      return "int";
    case ColumnType::Float:
      return "float";
  }
  return "int";
}
