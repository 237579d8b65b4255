#include "platform/audio/OggClip.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <utility>

#include "platform/device/Log.h"

namespace platform {

namespace {

std::string Reason(long code) {
  switch (code) {
    case OV_EREAD:
      return "it cannot be read";
    case OV_ENOTVORBIS:
      return "it is not Ogg Vorbis";
    case OV_EVERSION:
      return "its Vorbis version is unknown";
    case OV_EBADHEADER:
    case OV_EBADLINK:
    case OV_EFAULT:
      return "it is damaged";
    case OV_HOLE:
      return "data is missing in it";
    default:
      return "error " + std::to_string(code);
  }
}

AudioClip::Samples Decode(const std::filesystem::path& file, int channels) {
  AudioClip::Samples samples;
  const auto fail = [&](const std::string& why) {
    Log::Error("Audio: cannot play " + file.string() + ": " + why);
    return AudioClip::Samples{};
  };
  FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return fail("no such file");
  OggVorbis_File vorbis;
  if (const int opened = ov_open_callbacks(in, &vorbis, nullptr, 0, OV_CALLBACKS_DEFAULT);
      opened != 0) {
    std::fclose(in);
    return fail(Reason(opened));
  }
  const vorbis_info* info = ov_info(&vorbis, -1);
  const int held = info ? info->channels : 0;
  const long rate = info ? info->rate : 0;
  if (held != channels || rate != AudioClip::kSampleRate) {
    ov_clear(&vorbis);
    return fail("it holds " + std::to_string(held) + " channels at " + std::to_string(rate) +
                " Hz, not " + std::to_string(channels) + " at " +
                std::to_string(AudioClip::kSampleRate));
  }
  if (const ogg_int64_t frames = ov_pcm_total(&vorbis, -1); frames > 0) {
    samples.reserve(static_cast<std::size_t>(frames * channels));
  }
  char buffer[8192];
  int section = 0;
  for (;;) {
    const long got = ov_read(&vorbis, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got == 0) break;
    if (got < 0) {
      ov_clear(&vorbis);
      return fail(Reason(got));
    }
    const auto* read = reinterpret_cast<const std::int16_t*>(buffer);
    samples.insert(samples.end(), read, read + got / 2);
  }
  ov_clear(&vorbis);  // closes the file too
  return samples;
}

}  // namespace

AudioClipRef OggClip(std::string name, std::filesystem::path file, float seconds, int channels) {
  return std::make_shared<const AudioClip>(
      std::move(name), seconds,
      [file = std::move(file), channels] { return Decode(file, channels); }, channels);
}

}  // namespace platform
