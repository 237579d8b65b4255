#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace platform {

// The engine's typed preference API over the store in use. A key read as
// another kind than it was written reads as the default. A fresh process
// uses an empty in-memory store.
class PlayerPrefs {
 public:
  static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, std::int32_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void Save();

  static void Use(std::unique_ptr<KeyValueStore> store);
  static KeyValueStore& store();
};

}  // namespace platform
