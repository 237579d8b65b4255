#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/GameObject.h"

// `text` with each of the interface's icons (a private-use character of the
// icon font, unreadable in a terminal) written as its name in brackets,
// "[wrench]", and colour markup taken out.
std::string ReadableLabel(const std::string& text);

// What the screen shows: the open popups and the text of every shown label,
// as ReadableLabel gives it.
struct ScreenReport {
  std::vector<std::string> openPopups;
  std::vector<std::pair<std::string, std::string>> labels;  // path under the interface, text

  static ScreenReport Capture(const platform::GameObject& interfaceRoot);

  void WriteText(std::ostream& out) const;
  // {"openPopups":[...],"labels":[{"path":...,"text":...},...]}.
  nlohmann::ordered_json ToJson() const;
};
