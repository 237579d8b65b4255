#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "SimCommand.h"
#include "support/TempDir.h"

namespace {

TEST(SimReport, JsonCarriesWhatTheScreenShows) {
  std::ostringstream out, err;
  ASSERT_EQ(RunSimCommand({"--seconds", "1", "--json"}, out, err), 0) << err.str();
  const std::string json = out.str();
  EXPECT_NE(json.find("\"screen\":{\"openPopups\":[],\"labels\":[{\"path\":"), std::string::npos)
      << json.substr(0, 300);
  EXPECT_NE(json.find("{\"path\":\"MainPanel/TopBar/Lv\",\"text\":\"LV.1\"}"), std::string::npos);
  EXPECT_EQ(json.back(), '\n');
  EXPECT_EQ(json[json.size() - 2], '}');
}

// A first run on a fresh machine, where the player's save folder is not there yet.
TEST(SimReport, UserSaveMakesItsFolderOnTheFirstRun) {
  const testing_support::TempDir folder;
  const char* before = std::getenv("XDG_DATA_HOME");
  const std::string kept = before ? before : "";
  setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  std::ostringstream out, err;
  const int status = RunSimCommand({"--seconds", "1", "--user-save"}, out, err);
  if (before) {
    setenv("XDG_DATA_HOME", kept.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_TRUE(std::filesystem::exists(folder / "data/citysweep/citysweep.db"));
}

}  // namespace
