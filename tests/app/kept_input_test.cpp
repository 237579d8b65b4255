/*
 * Checks that a session recorder given an empty folder path leaves a readable recording in the
 * current folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "GameServices.h"
#include "SessionRecorder.h"
#include "SessionStart.h"
#include "platform/ClassWide.h"
#include "platform/device/InputRecording.h"
#include "support/TempDir.h"

namespace {

// `play --save f12.db` keeps the minutes beside the save, in the current folder.
TEST(KeptInput, GoesBesideASaveGivenByItsBareName) {
  const testing_support::TempDir dir;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  platform::ResetClassWideState();
  StartGameServices(std::nullopt, CITYSWEEP_RESOURCE_DIR, 1);
  const auto start = platform::DateTime::FromCivil(2026, 6, 1, 9, 0, 0);
  std::ostringstream out, err;
  // The parent path of a bare file name is empty, so the recorder has to take an empty folder as
  // the current one.
  SessionRecorder recorder(SessionStart(1, start, CITYSWEEP_RESOURCE_DIR, 1.0f / 60.0f),
                           std::nullopt, std::filesystem::path("f12.db").parent_path(), "f12", out,
                           err);
  recorder.Ran(60);
  const auto kept = recorder.Keep(60);
  // Put back before ASSERT_TRUE, which returns at once on failure and would leave later tests in a
  // folder that is deleted.
  std::filesystem::current_path(was);
  platform::ResetClassWideState();
  ASSERT_TRUE(kept) << err.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(platform::ReadInputRecording(dir / kept->filename().string()).frames, 60);
}

}  // namespace
