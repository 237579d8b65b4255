/*
 * Passes typed preference calls on to one current store, which Use can replace. The typed reads
 * share one helper that falls back to the caller's default; writes go straight to the store, and
 * Save asks it to make them durable.
 */
#include "platform/store/PlayerPrefs.h"

#include "platform/ClassWide.h"
#include "platform/store/MemoryStore.h"

namespace platform {

namespace {
ClassWideMade<std::unique_ptr<KeyValueStore>> current([] {
  return std::unique_ptr<KeyValueStore>(std::make_unique<MemoryStore>());
});

template <class T>
T Read(const std::string& key, const T& defaultValue) {
  // The pointer is good only until the next write, so the value is copied out on return.
  const StoredValue* value = (*current)->Find(key);
  if (!value) return defaultValue;
  if (const T* typed = std::get_if<T>(value)) return *typed;
  // Present but of another kind: after SetInt with 3, GetFloat gives its default, not 3.0.
  return defaultValue;
}
}  // namespace

std::int32_t PlayerPrefs::GetInt(const std::string& key, std::int32_t defaultValue) {
  return Read<std::int32_t>(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Read<float>(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Read<std::string>(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, std::int32_t value) {
  (*current)->Set(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
  (*current)->Set(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  (*current)->SetString(key, value);
}
bool PlayerPrefs::HasKey(const std::string& key) {
  return (*current)->HasKey(key);
}
void PlayerPrefs::Save() {
  (*current)->Commit();
}

// The former store is destroyed here, and references got earlier from store() end with it. The new
// one must not be null, as the other calls use it unchecked.
void PlayerPrefs::Use(std::unique_ptr<KeyValueStore> store) {
  *current = std::move(store);
}
KeyValueStore& PlayerPrefs::store() {
  return **current;
}

}  // namespace platform
