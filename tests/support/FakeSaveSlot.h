#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/store/SaveSlot.h"

// A page's storage in memory, which can be told to refuse reads or writes
// as a browser does when storage is full, disabled or private.
class FakeSaveSlot : public platform::SaveSlot {
 public:
  std::optional<std::string> Read() override {
    if (refuseReads) throw std::runtime_error("SecurityError: access denied");
    return text;
  }
  void Write(const std::string& written) override {
    if (refuseWrites) throw std::runtime_error("QuotaExceededError: the quota has been exceeded");
    text = written;
    ++writes;
  }
  void Remove() override {
    if (!refuseWrites) text.reset();
  }
  std::string KeepAside(const std::string& kept) override {
    if (refuseWrites) throw std::runtime_error("QuotaExceededError");
    aside = kept;
    return "citysweep.damaged-1";
  }

  std::optional<std::string> text;
  std::optional<std::string> aside;
  bool refuseReads = false;
  bool refuseWrites = false;
  int writes = 0;
};
