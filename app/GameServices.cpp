#include "GameServices.h"

#include <memory>

#include "platform/device/Random.h"
#include "platform/outside/EventLogAnalytics.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqliteStore.h"
#include "platform/time/Time.h"

std::filesystem::path EventLogPath(const std::filesystem::path& save) {
  std::filesystem::path events = save;
  events.replace_filename(save.stem().string() + "-events.jsonl");
  return events;
}

void StartGameServices(const std::optional<std::filesystem::path>& save,
                       const std::filesystem::path& resources, std::uint64_t seed) {
  if (save) {
    platform::PlayerPrefs::Use(std::make_unique<platform::SqliteStore>(*save));
    platform::EventLogAnalytics::Current().SetLogPath(EventLogPath(*save));
  }
  platform::Resources::SetRoot(resources);
  platform::Random::InitState(seed);
}

void FollowGameTimeFrom(platform::DateTime start) {
  platform::Clock::Set(
      [start] { return start + platform::TimeSpan::FromSeconds(platform::Time::time()); });
}
