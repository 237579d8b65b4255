#pragma once

#include <optional>
#include <string>

namespace platform {

// One named text a page keeps for its origin (a browser's local storage):
// what BrowserStore writes the whole save into, each write replacing the
// last at once.
class SaveSlot {
 public:
  virtual ~SaveSlot() = default;

  // The text kept, none when nothing is; throws std::runtime_error with the
  // browser's reason when the storage cannot be read at all.
  virtual std::optional<std::string> Read() = 0;
  // Replaces the text kept; throws std::runtime_error with the browser's
  // reason (storage full, disabled, private) when it is not kept.
  virtual void Write(const std::string& text) = 0;
  // Nothing is kept afterwards; a storage that cannot be written keeps what
  // it had, which reads back as before.
  virtual void Remove() = 0;
  // Keeps `text` beside the slot under a name of its own that no other
  // text has, and returns that name; throws as Write does.
  virtual std::string KeepAside(const std::string& text) = 0;
};

}  // namespace platform
