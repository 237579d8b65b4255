#pragma once

#include <optional>
#include <string>

#include "platform/store/SaveSlot.h"

namespace platform {

// A key of the page's local storage (the browser build only). Its errors
// carry the browser's own message (a QuotaExceededError, a SecurityError
// where storage is disabled).
class LocalStorageSlot : public SaveSlot {
 public:
  explicit LocalStorageSlot(std::string key) : key_(std::move(key)) {}

  std::optional<std::string> Read() override;
  void Write(const std::string& text) override;
  void Remove() override;
  // "<key>.damaged-<n>", the first n not taken.
  std::string KeepAside(const std::string& text) override;

 private:
  std::string key_;
};

}  // namespace platform
