#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "SimCommand.h"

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

}  // namespace
