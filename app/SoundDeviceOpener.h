#pragma once

#include <memory>

// Opens the sound device, which stays open while the returned object lives.
// Only the window program links the sound library, so only it has one.
using SoundDeviceOpener = std::shared_ptr<void> (*)();
