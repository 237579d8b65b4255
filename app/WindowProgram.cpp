/*
 * Replaces this process with the window program from the same directory, found by resolving
 * /proc/self/exe; execv returns only on failure, which leads to the message and the status.
 */
#include "WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>

namespace {

// What a shell answers for a command it cannot run.
constexpr int kCannotRunStatus = 127;

}  // namespace

int RunInWindowProgram(const std::vector<std::string>& words, std::ostream& err) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path program = self.parent_path() / kWindowProgramName;
  if (!error) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    // execv discards this process's memory, so stdio output still buffered would be lost.
    std::fflush(nullptr);
    execv(program.c_str(), argv.data());
    // errno is read at once, before another call can change it.
    error.assign(errno, std::generic_category());
  }
  err << "citysweep: cannot start " << program.string() << " for the window and the sound ("
      << error.message() << ")\n";
  return kCannotRunStatus;
}
