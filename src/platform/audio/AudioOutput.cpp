/*
 * Holds the output in use, which starts as a recording, and numbers the voices for all outputs.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/ClassWide.h"
#include "platform/audio/RecordingAudioOutput.h"

namespace platform {

namespace {
ClassWideMade<std::unique_ptr<AudioOutput>> current([] {
  return std::unique_ptr<AudioOutput>(std::make_unique<RecordingAudioOutput>());
});
VoiceId lastVoice = 0;  // never reset: see NewVoice
}  // namespace

AudioOutput& AudioOutput::Current() {
  return **current;
}

void AudioOutput::Use(std::unique_ptr<AudioOutput> output) {
  *current = output ? std::move(output) : std::make_unique<RecordingAudioOutput>();
}

// Counts from 1, since 0 means no voice. The counter also outlives a class-wide reset, which
// replaces the output.
VoiceId AudioOutput::NewVoice() {
  return ++lastVoice;
}

}  // namespace platform
