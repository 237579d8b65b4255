#include "PageTextExchange.h"

#include <cstdlib>
#include <memory>

#include <emscripten/emscripten.h>

#include "platform/store/SaveCode.h"

namespace {

// clang-format off
EM_JS(void, PageCopy, (const char* text), {
  const code = UTF8ToString(text);
  const box = () => window.prompt("Copy your save code:", code);
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(code).catch(box);
  } else {
    box();
  }
});

// The text typed into the box, made with malloc (the caller frees it); none
// when the box was dismissed.
EM_JS(char*, PagePaste, (), {
  const text = window.prompt("Paste a save code:", "");
  return text == null ? 0 : allocateUTF8(text);
});

EM_JS(void, PageDownload, (const char* name, const char* text), {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([UTF8ToString(text)], { type: "text/plain" }));
  link.download = UTF8ToString(name);
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});

// Reads no more of the file than a save code can be and one byte, so that
// a file too big is refused as a paste too big is.
EM_JS(void, PagePick, (int most), {
  const input = document.createElement("input");
  input.type = "file";
  input.accept = ".txt,text/plain";
  input.onchange = () => {
    const file = input.files[0];
    if (file) file.slice(0, most + 1).text().then((text) => { Module.citysweepPicked = text; });
  };
  input.click();
});

EM_JS(char*, PagePicked, (), {
  const text = Module.citysweepPicked;
  if (text == null) return 0;
  Module.citysweepPicked = null;
  return allocateUTF8(text);
});
// clang-format on

std::optional<std::string> Taken(char* text) {
  if (!text) return std::nullopt;
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return std::string(owned.get());
}

}  // namespace

namespace web {

void PageTextExchange::Copy(const std::string& text) {
  PageCopy(text.c_str());
}

std::optional<std::string> PageTextExchange::Paste() {
  return Taken(PagePaste());
}

void PageTextExchange::Download(const std::string& name, const std::string& text) {
  PageDownload(name.c_str(), text.c_str());
}

void PageTextExchange::Pick() {
  PagePick(static_cast<int>(platform::kMaxSaveCodeLength));
}

std::optional<std::string> PageTextExchange::Picked() {
  return Taken(PagePicked());
}

}  // namespace web
