/*
 * Runs the built program as a child process that records its session, polls the recording until it
 * holds 120 frames, then ends the child with SIGKILL so that no exit code of its own can run. The
 * recording left behind is replayed inside the test process, and the replay must report exactly as
 * many frames as the file says were reached.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SimCommand.h"
#include "platform/device/InputRecording.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

// How far the recording says the session has run; 0 while it cannot be read.
std::int64_t FramesRecorded(const std::filesystem::path& file) {
  // Polling starts before the child has written anything, so a failed read counts as no progress
  // and the loop tries again.
  try {
    return platform::ReadInputRecording(file).frames;
  } catch (const platform::RecordingError&) {
    return 0;
  }
}

// `citysweep play --record` in a window of SDL's offscreen driver, killed
// mid-session as a crash would end it.
TEST(KilledRecording, ReplaysUpToWhereTheSessionWasKilled) {
  const char* binary = std::getenv("CITYSWEEP_BIN");
  if (!binary) GTEST_SKIP() << "CITYSWEEP_BIN names no built citysweep (run through ctest)";
  const testing_support::TempDir dir;
  const std::string record = (dir / "killed.jsonl").string();
  const std::string save = (dir / "city.db").string();
  std::vector<std::string> words{binary, "play", "--record", record, "--save", save, "--seed", "3"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  // posix_spawn needs a null at the end; the other pointers point into words, which must stay
  // unchanged until the call.
  argv.push_back(nullptr);
  // The child inherits environ, so the driver is set just for the spawn.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  pid_t child = -1;
  const int spawned = posix_spawn(&child, binary, nullptr, nullptr, argv.data(), environ);
  unsetenv("SDL_VIDEODRIVER");
  ASSERT_EQ(spawned, 0);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (FramesRecorded(record) < 120 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the session ended by itself";
  // Read again after waitpid, since the child may have recorded more frames between the last poll
  // and the kill.
  const std::int64_t frames = FramesRecorded(record);
  ASSERT_GE(frames, 120) << "the recording did not get going";

  std::ostringstream out, err;
  ASSERT_EQ(RunSimCommand({"--replay", record}, out, err), 0) << err.str();
  EXPECT_NE(out.str().find(" in " + std::to_string(frames) + " frames"), std::string::npos)
      << out.str();
}

}  // namespace
