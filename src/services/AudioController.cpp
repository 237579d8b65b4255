/*
 * Switches one audio source on or off and plays clips through it. Start publishes the instance
 * before Init applies the stored setting; without a MainSource, switching and playing do nothing.
 */
#include "services/AudioController.h"

#include "core/StoreKeys.h"
#include "core/StoredValues.h"
#include "platform/ClassWide.h"

namespace {
platform::ClassWide<platform::Ref<AudioController>> instances;
}

AudioController* AudioController::Instances() {
  return instances->get();
}

void AudioController::Start() {
  *instances = platform::Ref<AudioController>(this);
  Init();
}

void AudioController::Init() {
  // Only the exact text "on" opens the source; any other value closes it.
  if (StoredValues::Text(StoreKeys::IsAudioOnOff, "on") == "on") {
    OpenAudio();
  } else {
    CloseAudio();
  }
}

void AudioController::OpenAudio() {
  if (MainSource) MainSource->setEnabled(true);
}

void AudioController::CloseAudio() {
  if (MainSource) MainSource->setEnabled(false);
}

void AudioController::PlayOneShot(const platform::AudioClipRef& clip, float pitch, float volume,
                                  float pan) {
  if (MainSource) MainSource->PlayOneShot(clip, volume, pitch, pan);
}
