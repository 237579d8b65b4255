#include "content/SoundCue.h"

#include "platform/device/Random.h"
#include "services/AudioController.h"

namespace content {

void PlayGameSound(GameSound sound, float pitch) {
  if (AudioController* audio = AudioController::Instances()) {
    audio->PlayOneShot(SoundClip(sound), pitch);
  }
}

void SoundCue::OnEnable() {
  const float pitch = pitchSpread > 0.0f
                          ? platform::Random::Visual().Range(1.0f - pitchSpread, 1.0f + pitchSpread)
                          : 1.0f;
  PlayGameSound(sound, pitch);
}

}  // namespace content
