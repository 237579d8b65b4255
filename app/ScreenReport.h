#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/GameObject.h"

// What the screen shows: the open popups and the text of every shown label.
struct ScreenReport {
  std::vector<std::string> openPopups;
  std::vector<std::pair<std::string, std::string>> labels;  // path under the interface, text

  static ScreenReport Capture(const platform::GameObject& interfaceRoot);

  void WriteText(std::ostream& out) const;
  // {"openPopups":[...],"labels":[{"path":...,"text":...},...]}.
  nlohmann::ordered_json ToJson() const;
};
