#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// How a text leaves the game and comes into it: the clipboard (the
// system's, the page's, or one in memory), and in the browser also a file
// the player downloads or picks.
class TextExchange {
 public:
  virtual ~TextExchange() = default;

  virtual void Copy(const std::string& text) = 0;
  // The text to paste; none when there is none (an empty clipboard, or a
  // page's paste box left empty or dismissed).
  virtual std::optional<std::string> Paste() = 0;

  // Whether the player can keep a text as a file and pick one.
  virtual bool hasFiles() const { return false; }
  virtual void Download(const std::string& /*name*/, const std::string& /*text*/) {}
  // Asks for a file; what it holds comes later, once, from Picked().
  virtual void Pick() {}
  virtual std::optional<std::string> Picked() { return std::nullopt; }

  // The one in use: the memory stand-in until another is installed, and
  // again after ResetClassWideState().
  static TextExchange& InUse();
  static void Use(std::unique_ptr<TextExchange> exchange);
};

// The stand-in the headless game and the tests use: a clipboard in memory,
// and files when told it has them.
class MemoryTextExchange : public TextExchange {
 public:
  void Copy(const std::string& text) override { clipboard = text; }
  std::optional<std::string> Paste() override { return clipboard; }
  bool hasFiles() const override { return files; }
  void Download(const std::string& name, const std::string& text) override {
    downloads.emplace_back(name, text);
  }
  void Pick() override { ++picks; }
  std::optional<std::string> Picked() override { return std::exchange(picked, std::nullopt); }

  std::optional<std::string> clipboard;
  bool files = false;
  std::vector<std::pair<std::string, std::string>> downloads;
  int picks = 0;
  std::optional<std::string> picked;
};

}  // namespace platform
