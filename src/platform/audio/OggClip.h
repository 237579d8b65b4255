#pragma once

#include <filesystem>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform {

// A clip whose samples are the Ogg Vorbis file's, decoded on first use.
// `seconds` and `channels` are what the file is known to hold, so that the
// clip's length is known without reading it. A file that cannot be read, or
// that holds another number of channels, plays as silence and logs an error
// naming the file and why.
AudioClipRef OggClip(std::string name, std::filesystem::path file, float seconds, int channels);

}  // namespace platform
