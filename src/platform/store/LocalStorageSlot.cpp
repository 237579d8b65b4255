/*
 * Reads and writes one key of the page's localStorage through small JavaScript functions. Each of
 * them catches the browser's exceptions; reading and writing hand the error back as a text
 * starting with "!", which Read and Write turn into std::runtime_error. Owned frees the returned
 * texts, also when the method throws.
 */
#include "platform/store/LocalStorageSlot.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <emscripten/emscripten.h>

namespace {

// Each returns a text made with malloc (the caller frees it): the value, or
// "!" and the browser's error; none for a missing key.
// clang-format off
EM_JS(char*, StorageRead, (const char* key), {
  try {
    const value = window.localStorage.getItem(UTF8ToString(key));
    // The "=" keeps a stored text that itself starts with "!" from being taken for an error.
    return value == null ? 0 : allocateUTF8("=" + value);
  } catch (e) {
    return allocateUTF8("!" + e);
  }
});

EM_JS(char*, StorageWrite, (const char* key, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 0;
  } catch (e) {
    return allocateUTF8("!" + e);
  }
});

EM_JS(void, StorageRemove, (const char* key), {
  try {
    window.localStorage.removeItem(UTF8ToString(key));
  } catch (e) {
  }
});

EM_JS(int, StorageHas, (const char* key), {
  try {
    return window.localStorage.getItem(UTF8ToString(key)) == null ? 0 : 1;
  } catch (e) {
    // Unreadable storage counts as a free name, so the loop in KeepAside ends and its Write
    // reports the error.
    return 0;
  }
});
// clang-format on

std::unique_ptr<char, decltype(&std::free)> Owned(char* text) {
  return {text, &std::free};
}

}  // namespace

namespace platform {

std::optional<std::string> LocalStorageSlot::Read() {
  const auto got = Owned(StorageRead(key_.c_str()));
  if (!got) return std::nullopt;
  if (got.get()[0] == '!') throw std::runtime_error(got.get() + 1);
  return std::string(got.get() + 1);
}

void LocalStorageSlot::Write(const std::string& text) {
  if (const auto failed = Owned(StorageWrite(key_.c_str(), text.c_str()))) {
    throw std::runtime_error(failed.get() + 1);
  }
}

void LocalStorageSlot::Remove() {
  StorageRemove(key_.c_str());
}

std::string LocalStorageSlot::KeepAside(const std::string& text) {
  // With ".damaged-1" and ".damaged-2" taken, the text goes to ".damaged-3".
  int n = 1;
  while (StorageHas((key_ + ".damaged-" + std::to_string(n)).c_str())) ++n;
  const std::string name = key_ + ".damaged-" + std::to_string(n);
  LocalStorageSlot(name).Write(text);
  return name;
}

}  // namespace platform
