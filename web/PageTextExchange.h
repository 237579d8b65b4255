#pragma once

#include "platform/device/TextExchange.h"

namespace web {

// The page's clipboard, and files through the browser: a copy goes to the
// clipboard (or, where the browser refuses, into a box the player copies
// from); a paste is typed or pasted into the page's box, since a page may
// read the clipboard only when the player grants it; a download saves a
// file, and a file picked arrives when the browser has read it.
class PageTextExchange : public platform::TextExchange {
 public:
  void Copy(const std::string& text) override;
  std::optional<std::string> Paste() override;
  bool hasFiles() const override { return true; }
  void Download(const std::string& name, const std::string& text) override;
  void Pick() override;
  std::optional<std::string> Picked() override;
};

}  // namespace web
