/*
 * Makes log lines short enough to report by stripping colour tags and folding lines that differ
 * only in their numbers. Shape replaces each run of digits with N, and that form serves both as
 * the folding key and as the text searched for glossary phrases.
 */
#include "LogDigest.h"

#include <cctype>
#include <map>
#include <utility>

namespace {

std::string Shape(const std::string& text) {
  std::string shape;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast matters because the bytes of Chinese text can be negative as char, which isdigit
    // does not accept.
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      shape += text[i];
      continue;
    }
    shape += 'N';
    while (i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) ++i;
  }
  return shape;
}

// The phrases with N for their numbers, as Shape writes them.
const std::pair<const char*, const char*> kGlossary[] = {
    {"用户看N个激励视频", "the player has watched N rewarded videos"},
    {"用户看N个插屏", "the player has seen N interstitials"},
    {"用户时长N分钟", "N minutes of play"},
    {"视频计数:N", "rewarded video count N"},
    {"插屏计数:N", "interstitial count N"},
};

}  // namespace

std::string EnglishFor(const std::string& text) {
  const std::string shape = Shape(text);
  std::string english;
  for (const auto& [phrase, meaning] : kGlossary) {
    // A phrase may stand anywhere in the line, and several matches are joined with "; " in
    // glossary order.
    if (shape.find(phrase) == std::string::npos) continue;
    english += (english.empty() ? "" : "; ") + std::string(phrase) + " = " + meaning;
  }
  return english;
}

std::string WithoutColourMarkup(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, 7, "<color=") == 0) {
      const std::size_t end = text.find('>', i);
      // An opening tag with no closing '>' is kept as ordinary text.
      if (end != std::string::npos) {
        i = end + 1;
        continue;
      }
    }
    if (text.compare(i, 8, "</color>") == 0) {
      i += 8;
      continue;
    }
    plain += text[i++];
  }
  return plain;
}

std::vector<FoldedLogLine> FoldLog(const std::vector<platform::LogLine>& lines) {
  std::vector<FoldedLogLine> folded;
  std::map<std::pair<platform::LogLevel, std::string>, std::size_t> at;
  for (const platform::LogLine& line : lines) {
    const std::string text = WithoutColourMarkup(line.text);
    // The shape is taken after the markup is gone, so digits in a colour code cannot keep two
    // lines apart.
    const std::string shape = Shape(text);
    // The value is the index the line would get in folded; a key already present keeps its old
    // index, so the output stays in order of first appearance.
    const auto [found, added] = at.try_emplace({line.level, shape}, folded.size());
    if (added) {
      folded.push_back({line.level, text, line.time, line.time, 1});
      continue;
    }
    FoldedLogLine& same = folded[found->second];
    // "garbage_1" then "garbage_2" becomes "garbage_N" with a count of 2, while exact repeats keep
    // their real number.
    if (same.text != text) same.text = shape;
    same.lastTime = line.time;
    ++same.count;
  }
  return folded;
}

std::vector<FoldedLogLine> EachLogLine(const std::vector<platform::LogLine>& lines) {
  std::vector<FoldedLogLine> each;
  each.reserve(lines.size());
  for (const platform::LogLine& line : lines) {
    each.push_back({line.level, WithoutColourMarkup(line.text), line.time, line.time, 1});
  }
  return each;
}
