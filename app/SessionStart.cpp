/*
 * Fills a recording header from the arguments and the current process state, so the window size
 * must be set before the call. The save's name and hash are not set here; SessionRecorder adds
 * them when it writes a save copy.
 */
#include "SessionStart.h"

#include "platform/device/Screen.h"
#include "platform/outside/AdAppKey.h"
#include "platform/resources/TableHashes.h"

platform::RecordingHeader SessionStart(std::uint64_t seed, const platform::DateTime& start,
                                       const std::filesystem::path& resources, float step) {
  platform::RecordingHeader header;
  header.seed = seed;
  header.start = start;
  header.width = platform::Screen::width();
  header.height = platform::Screen::height();
  header.step = step;
  header.tables = platform::TableHashes(resources);
  header.adKeyValid = platform::IsValidAdAppKey(platform::AdAppKey());
  return header;
}
