/*
 * Keeps a key-value save in memory and mirrors it into one slot as a single JSON text.
 * Construction reads and decodes the slot, then writes it back at once as a trial; after that,
 * lookups are answered from values_ alone. Setters change values_ and raise dirty_, and Commit,
 * also run on destruction, rewrites the whole slot while that flag is up. A std::runtime_error
 * from the slot is caught here, and a failed read or write sets commitFailure_ until a commit
 * succeeds.
 */
#include "platform/store/BrowserStore.h"

#include <algorithm>

#include <cstdint>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/store/ChangedValue.h"
#include "platform/store/StoredValueJson.h"

namespace platform {

namespace {

using nlohmann::json;

constexpr const char* kNotKept =
    "This browser does not let the game keep its save, so progress will not be kept "
    "when the page closes.";

}  // namespace

BrowserStore::BrowserStore(SaveSlot& slot) : slot_(slot) {
  Load();
}

// The slot is held by reference and may be written here, so it must outlive the store.
BrowserStore::~BrowserStore() {
  Commit();
}

void BrowserStore::Fail(const std::string& what) {
  Log::Error("The browser's storage " + what + "; the game goes on without keeping its save");
  notices_.push_back(kNotKept);
  // Also keeps a later failing Commit quiet, since the log line and notice above have already told
  // it.
  commitFailure_ = what;
}

void BrowserStore::Load() {
  std::optional<std::string> text;
  try {
    text = slot_.Read();
  } catch (const std::runtime_error& error) {
    Fail(std::string("cannot be read (") + error.what() + ")");
    // Leaves before the trial write below, which would put an empty object over a save that could
    // not be read.
    return;
  }
  if (text) {
    // With exceptions off, malformed text parses to a discarded value, so it takes the same branch
    // as valid JSON of another kind, such as [1].
    const json saved = json::parse(*text, nullptr, false);
    if (!saved.is_object()) {
      std::string kept;
      try {
        kept = slot_.KeepAside(*text);
      } catch (const std::runtime_error&) {
        kept.clear();  // the new game's first write replaces it
      }
      Log::Error("The saved game is damaged (not a JSON object); " +
                 (kept.empty() ? std::string("it could not be kept aside") : "kept it as " + kept) +
                 " and started an empty one");
      notices_.push_back(
          "The saved game could not be read, so a new game has started" +
          (kept.empty() ? std::string(".") : "; the old one is kept as " + kept + "."));
    } else {
      std::string keys;
      for (const auto& [key, value] : saved.items()) {
        std::string problem;
        if (auto decoded = StoredValueFromJson(value, problem)) {
          values_.emplace(key, std::move(*decoded));
          continue;
        }
        Log::Error("The saved game's key \"" + key + "\" holds " + problem +
                   "; it reads as absent");
        keys += (keys.empty() ? "" : ", ") + key;
      }
      if (!keys.empty()) {
        notices_.push_back(
            "Some saved values could not be read and start again from their defaults: " + keys +
            ".");
      }
    }
  }
  // A storage that takes no writes says so now, not at the first change.
  try {
    slot_.Write(Dumped());
  } catch (const std::runtime_error& error) {
    Fail(std::string("takes no writes (") + error.what() + ")");
  }
}

std::string BrowserStore::Dumped() const {
  // A default json is null, so an empty store would dump as "null", which Load treats as damaged;
  // this way it dumps as {}.
  json all = json::object();
  for (const auto& [key, value] : values_) all[key] = StoredValueJson(value);
  return all.dump();
}

const StoredValue* BrowserStore::Find(const std::string& key) const {
  return recent_.Find(values_, key);
}

void BrowserStore::Set(const std::string& key, StoredValue value) {
  if (WriteIfChanged(values_, key, std::move(value))) dirty_ = true;
}

void BrowserStore::SetString(const std::string& key, const std::string& value) {
  const auto found = values_.find(key);
  // Null for a missing key and for one holding another kind; in both cases Set stores the text.
  std::string* text = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
  if (!text) {
    Set(key, value);
    return;
  }
  if (*text == value) return;
  *text = value;
  dirty_ = true;
}

bool BrowserStore::HasKey(const std::string& key) const {
  return values_.contains(key);
}

StoreEntries BrowserStore::Entries() const {
  return {values_.begin(), values_.end()};
}

void BrowserStore::Commit() {
  if (!dirty_) return;
  try {
    slot_.Write(Dumped());
    dirty_ = false;
    commitFailure_.reset();
  } catch (const std::runtime_error& error) {
    // Told once, in the log and as the notice the window brings up while
    // commits fail; the changes stay pending and each commit tries again.
    if (!commitFailure_) {
      Log::Error(std::string("The browser's storage takes no writes (") + error.what() +
                 "); the changes stay pending");
      // A failure, a success and another failure log twice, as the success reset commitFailure_,
      // but add the notice once.
      if (std::find(notices_.begin(), notices_.end(), kNotKept) == notices_.end()) {
        notices_.push_back(kNotKept);
      }
    }
    commitFailure_ = error.what();
  }
}

void BrowserStore::ReplaceAll(const StoreEntries& entries) {
  values_ = {entries.begin(), entries.end()};
  // What recent_ remembers was found among the entries just replaced, so it starts afresh with
  // them.
  recent_ = RecentKeys();
  dirty_ = true;
  Commit();
}

}  // namespace platform
