#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/device/InputRecording.h"

// The header of a recording of a session starting now: the seed, the start
// time, the Screen's size, the hash of every table file under `resources`,
// the ad key's validity and the frame step.
platform::RecordingHeader SessionStart(std::uint64_t seed, const platform::DateTime& start,
                                       const std::filesystem::path& resources, float step);
