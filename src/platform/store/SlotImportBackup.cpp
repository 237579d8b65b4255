/*
 * Stores the save from before an import as one JSON object in a borrowed slot, which must outlive
 * the backup, with one member per key, and reads it back strictly.
 */
#include "platform/store/SlotImportBackup.h"

#include <stdexcept>

#include "platform/store/StoredValueJson.h"

namespace platform {

using nlohmann::json;

void SlotImportBackup::Keep(const StoreEntries& entries) {
  json all = json::object();
  for (const auto& [key, value] : entries) all[key] = StoredValueJson(value);
  try {
    slot_.Write(all.dump());
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(std::string("cannot keep the save in the browser's storage (") +
                             error.what() + ")");
  }
}

std::optional<StoreEntries> SlotImportBackup::Kept() const {
  const std::optional<std::string> text = slot_.Read();
  if (!text) return std::nullopt;
  // Parsing with exceptions off yields a discarded value for broken JSON; that is not an object
  // either, so the check below covers both cases.
  const json kept = json::parse(*text, nullptr, false);
  if (!kept.is_object()) {
    throw std::runtime_error("the save kept from before the import is damaged (not a JSON object)");
  }
  StoreEntries entries;
  for (const auto& [key, value] : kept.items()) {
    std::string problem;
    auto read = StoredValueFromJson(value, problem);
    // One bad value refuses the whole save, so an undo does not restore just part of it.
    if (!read) {
      throw std::runtime_error("the save kept from before the import is damaged: \"" + key +
                               "\" holds " + problem);
    }
    entries.emplace(key, std::move(*read));
  }
  return entries;
}

void SlotImportBackup::Forget() {
  slot_.Remove();
}

}  // namespace platform
