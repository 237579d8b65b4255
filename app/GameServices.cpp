/*
 * Sets up the global platform state a run of the game reads: resources, store, import backup,
 * event log, random source and clock. The tables are checked before the save is touched.
 * PlayOnCopy has to follow a start with a save, which would otherwise install its own store over
 * the copy.
 */
#include "GameServices.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/device/Random.h"
#include "platform/outside/EventLogAnalytics.h"
#include "platform/resources/Resources.h"
#include "platform/store/FileImportBackup.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqliteStore.h"
#include "platform/time/Time.h"
#include "tables/tool/TableCheck.h"

std::filesystem::path EventLogPath(const std::filesystem::path& save) {
  std::filesystem::path events = save;
  // Only the last extension is dropped: "runs/city.db" gives "runs/city-events.jsonl".
  events.replace_filename(save.stem().string() + "-events.jsonl");
  return events;
}

void StartGameServices(const std::optional<std::filesystem::path>& save,
                       const std::filesystem::path& resources, std::uint64_t seed) {
  // Before the save opens: a run that cannot start touches nothing.
  platform::Resources::SetRoot(resources);
  if (const auto problems = CheckLoadedTables(); !problems.empty()) {
    std::string text = "the game cannot start with the table files in " +
                       (resources / "ExcelData").string() + ": " + problems.front();
    // With three problems, the first is spelled out and the rest become "and 2 more problems".
    if (problems.size() > 1) {
      text += " (and " + std::to_string(problems.size() - 1) +
              " more problems; citysweep tables check lists them)";
    }
    throw std::runtime_error(text);
  }
  // Without a save, the store, import backup and log path stay as they were.
  if (save) {
    platform::PlayerPrefs::Use(std::make_unique<platform::SqliteStore>(*save));
    platform::ImportBackup::Use(
        std::make_unique<platform::FileImportBackup>(platform::ImportBackupPath(*save)));
    platform::EventLogAnalytics::Current().SetLogPath(EventLogPath(*save));
  }
  platform::Random::InitState(seed);
}

void PlayOnCopy(const platform::StoreEntries& entries) {
  auto store = std::make_unique<platform::MemoryStore>();
  for (const auto& [key, value] : entries) store->Set(key, value);
  platform::PlayerPrefs::Use(std::move(store));
}

void FollowGameTimeFrom(platform::DateTime start) {
  // The start is captured by value and the game time is read inside the function, so the clock
  // moves on with the game.
  platform::Clock::Set(
      [start] { return start + platform::TimeSpan::FromSeconds(platform::Time::time()); });
}
