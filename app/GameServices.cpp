#include "GameServices.h"

#include "Options.h"

#include <memory>

#include "platform/device/Random.h"
#include "platform/outside/EventLogAnalytics.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqliteStore.h"

void StartGameServices(const std::optional<std::filesystem::path>& save,
                       const std::filesystem::path& resources, std::uint64_t seed) {
  if (save) {
    platform::PlayerPrefs::Use(std::make_unique<platform::SqliteStore>(*save));
    platform::EventLogAnalytics::Current().SetLogPath(EventLogPathFor(*save));
  }
  platform::Resources::SetRoot(resources);
  platform::Random::InitState(seed);
}

std::filesystem::path EventLogPathFor(const std::filesystem::path& save) {
  std::filesystem::path events = save;
  events.replace_filename(save.stem().string() + "-events.jsonl");
  return events;
}

void RequireResources(const std::filesystem::path& resources) {
  if (!std::filesystem::is_directory(resources / "ExcelData")) {
    throw UsageError("--resources: no ExcelData folder in " + resources.string());
  }
}
