/*
 * Forks the test process, runs a given body in the copy and carries 32-bit numbers back through a
 * pipe. The parent reads reports until the pipe ends, then kills or waits for the child, and the
 * exit status is kept for later calls.
 */
#include "ChildProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace store_testing {

ChildProcess::ChildProcess(const std::function<int(ChildProcess&)>& body) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  read_ = ends[0];
  write_ = ends[1];
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot fork");
  if (pid_ == 0) {
    close(read_);
    int code = 3;
    try {
      code = body(*this);
    } catch (...) {
    }
    // _exit: the child must not run the test's teardown or flush its streams.
    _exit(code);
  }
  // The parent must drop its own write end, or the pipe would never reach its end and NextReport
  // would block once the child is gone.
  close(write_);
  write_ = -1;
}

ChildProcess::~ChildProcess() {
  if (!reaped_) Kill();
  close(read_);
}

void ChildProcess::Report(std::int32_t value) {
  if (write(write_, &value, sizeof value) != sizeof value) _exit(4);
}

void ChildProcess::WaitToBeKilled() {
  for (;;) pause();
}

std::optional<std::int32_t> ChildProcess::NextReport() {
  std::int32_t value;
  std::size_t got = 0;
  // A read from a pipe may return fewer bytes than asked for, so the value is gathered piece by
  // piece.
  while (got < sizeof value) {
    const ssize_t n = read(read_, reinterpret_cast<char*>(&value) + got, sizeof value - got);
    if (n <= 0) return std::nullopt;
    got += static_cast<std::size_t>(n);
  }
  return value;
}

bool ChildProcess::Kill() {
  if (!reaped_) kill(pid_, SIGKILL);
  Wait();
  return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
}

int ChildProcess::Wait() {
  // A child can be waited for only once, and its pid may be reused afterwards, so later calls
  // answer from the stored status.
  if (!reaped_) {
    waitpid(pid_, &status_, 0);
    reaped_ = true;
  }
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

}  // namespace store_testing
