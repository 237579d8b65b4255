#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

// One run of a built program as a process, its output thrown away; throws
// when it cannot start or fails.
void RunProcess(const std::string& program, std::vector<std::string> words) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw std::runtime_error("cannot start " + program);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(program + " failed");
}

// A one-frame headless simulation as a process, from its start to its exit:
// what a tuner pays per run besides the frames. The argument 1 runs the
// window program, which loads the window, picture and sound libraries.
void BM_OneFrameSimProcess(benchmark::State& state) {
  const std::string program = state.range(0) ? CITYSWEEP_WINDOW_PROGRAM : CITYSWEEP_PROGRAM;
  for (auto _ : state) RunProcess(program, {"sim", "--frames", "1", "--quiet"});
}
BENCHMARK(BM_OneFrameSimProcess)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
