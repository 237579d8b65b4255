#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// `citysweep save export|import|show|undo ...`: `args` are the words after
// "save". Returns the exit code: 0 on success, 1 when a code is refused or a
// save cannot be read or written, 2 for a bad command line.
int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
