/*
 * Makes clips that decode an Ogg Vorbis file when their samples are first asked for. OggClip only
 * stores the path and the expected channels in a recipe; AudioClip::samples runs it, and Decode
 * then reads the whole file into memory. A failure found there logs its reason and returns no
 * samples, which AudioClip pads to silence of the declared length.
 */
#include "platform/audio/OggClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <utility>

#include "platform/device/Log.h"

namespace platform {

namespace {

std::string Reason(int code) {
  switch (code) {
    case VORBIS_file_open_failure:
      return "no such file";
    case VORBIS_outofmem:
      return "there is no memory to decode it";
    case VORBIS_unexpected_eof:
      return "it is cut short";
    case VORBIS_missing_capture_pattern:
    case VORBIS_invalid_first_page:
    case VORBIS_bad_packet_type:
    case VORBIS_ogg_skeleton_not_supported:
      return "it is not Ogg Vorbis";
    case VORBIS_feature_not_supported:
    case VORBIS_too_many_channels:
      return "it uses a Vorbis feature the game does not play";
    default:
      return "it is damaged (error " + std::to_string(code) + ")";
  }
}

AudioClip::Samples Decode(const std::filesystem::path& file, int channels) {
  const auto fail = [&](const std::string& why) {
    Log::Error("Audio: cannot play " + file.string() + ": " + why);
    return AudioClip::Samples{};
  };
  int error = 0;
  stb_vorbis* vorbis = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
  if (!vorbis) return fail(Reason(error));
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  // Nothing here resamples or mixes channels, so a file must match the clip's declared channels
  // and the fixed rate exactly.
  if (info.channels != channels || info.sample_rate != AudioClip::kSampleRate) {
    // info is a copy, so the message can still use it after the close.
    stb_vorbis_close(vorbis);
    return fail("it holds " + std::to_string(info.channels) + " channels at " +
                std::to_string(info.sample_rate) + " Hz, not " + std::to_string(channels) + " at " +
                std::to_string(AudioClip::kSampleRate));
  }
  AudioClip::Samples samples;
  samples.reserve(static_cast<std::size_t>(stb_vorbis_stream_length_in_samples(vorbis)) *
                  static_cast<std::size_t>(channels));
  short buffer[8192];
  for (;;) {
    // The size passed in counts shorts, the result counts frames: in stereo, 8192 shorts hold at
    // most 4096 frames, hence frames * channels below.
    const int frames = stb_vorbis_get_samples_short_interleaved(
        vorbis, channels, buffer, static_cast<int>(std::size(buffer)));
    if (frames <= 0) break;
    samples.insert(samples.end(), buffer, buffer + frames * channels);
  }
  // Read before the close, which frees the decoder.
  error = stb_vorbis_get_error(vorbis);
  stb_vorbis_close(vorbis);
  // The decoder ends a stream at damage without failing; a stream that ends
  // early shows as an error left behind.
  if (error != VORBIS__no_error && error != VORBIS_need_more_data) return fail(Reason(error));
  return samples;
}

}  // namespace

AudioClipRef OggClip(std::string name, std::filesystem::path file, float seconds, int channels) {
  return std::make_shared<const AudioClip>(
      std::move(name), seconds,
      [file = std::move(file), channels] { return Decode(file, channels); }, channels);
}

}  // namespace platform
