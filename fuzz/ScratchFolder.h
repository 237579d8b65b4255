#pragma once

#include <filesystem>
#include <string>

// A folder of this process under the system's temporary folder, made on the
// first call and emptied at every call, for the save files of one input.
const std::filesystem::path& EmptyScratchFolder(const std::string& name);
