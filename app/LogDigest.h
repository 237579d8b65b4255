#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/device/Log.h"

// Log lines as the text report prints them: colour markup taken out, and
// lines of one level that differ only in their numbers folded into one, at
// the time of the first, with a count ("garbage_N" x1,586).
struct FoldedLogLine {
  platform::LogLevel level = platform::LogLevel::Info;
  std::string text;  // the text itself when all were the same, else with N for the numbers
  double firstTime = 0;
  double lastTime = 0;
  std::size_t count = 0;
};

std::vector<FoldedLogLine> FoldLog(const std::vector<platform::LogLine>& lines);
// The same lines one for one, their colour markup taken out, none folded.
std::vector<FoldedLogLine> EachLogLine(const std::vector<platform::LogLine>& lines);

// English for the Chinese phrases in `text` that the game's analytics and ad
// counters write, as "用户看N个插屏 = the player has seen N interstitials";
// empty when there are none.
std::string EnglishFor(const std::string& text);

// `text` without rich-text colour tags: "<color=#FF0>done</color>" reads "done".
std::string WithoutColourMarkup(const std::string& text);
