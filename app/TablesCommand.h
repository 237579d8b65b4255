#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// `citysweep tables ...`: `args` are the words after "tables". Returns the
// exit code: 0 on success, 1 when the tables are wrong, 2 for a bad command line.
int RunTablesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
