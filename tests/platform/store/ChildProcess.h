#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace store_testing {

// A forked copy of the test process, for what only another process shows:
// being killed, or lacking root's rights. The child reports numbers to the
// parent through a pipe. Fork only while no store is open.
class ChildProcess {
 public:
  // Runs `body` in the child, which then exits with its result (3 when it
  // throws). The child never returns into the test.
  explicit ChildProcess(const std::function<int(ChildProcess&)>& body);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Child side.
  void Report(std::int32_t value);
  [[noreturn]] static void WaitToBeKilled();

  // Parent side. The next reported number; nothing once the child is gone
  // and every report read.
  std::optional<std::int32_t> NextReport();
  // SIGKILLs the child; true when that is what ended it.
  bool Kill();
  // The child's exit code, -1 if a signal ended it.
  int Wait();

 private:
  pid_t pid_ = -1;
  int read_ = -1;
  int write_ = -1;
  bool reaped_ = false;
  int status_ = 0;
};

}  // namespace store_testing
