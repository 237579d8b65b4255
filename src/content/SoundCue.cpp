/*
 * Works out the pan, pitch and volume of the game's effects and plays them. A SoundCue fires when
 * its object is enabled, and other code calls PlayGameSound directly. Cues with `onScale` first
 * pass a gate shared by them all, which folds pickups that come too close together into the next
 * one heard.
 */
#include "content/SoundCue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "content/MusicMixer.h"
#include "platform/ClassWide.h"
#include "platform/device/Input.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ScreenPoints.h"
#include "services/AudioController.h"

namespace content {

namespace {

struct PickupGate {
  // Minus infinity lets the first pickup through, whatever the clock shows and however long the
  // gap.
  double lastHeard = -std::numeric_limits<double>::infinity();
  int merged = 0;
};
platform::ClassWide<PickupGate> pickups;

// The playback rate for a shift in semitones: 12 gives 2.0, -12 gives 0.5 and 0 gives 1.0.
float Semitones(float count) {
  return std::exp2(count / 12.0f);
}

// Maps the screen's width to -1 to 1: on a width of 1080, x of 0 gives -1, 540 gives 0 and 1080
// gives 1. A width of zero gives the centre.
float PanAt(float x) {
  const int width = platform::Screen::width();
  return width > 0 ? std::clamp(x / static_cast<float>(width) * 2.0f - 1.0f, -1.0f, 1.0f) : 0.0f;
}

}  // namespace

void PlayGameSound(GameSound sound, SoundShot shot) {
  AudioController* audio = AudioController::Instances();
  if (!audio) return;
  const SoundBank& bank = SoundBank::Current();
  const EffectSound& effect = bank.Effect(sound);
  if (!effect.clip) return;
  float pitch = shot.pitch;
  // A pickup is left out because PickupPitch already took its note from the world's scale;
  // transposing it again would put it out of key.
  if (effect.pitched && sound != GameSound::Pickup) {
    pitch *= Semitones(static_cast<float>(bank.Music(SoundWorld()).transpose));
  }
  if (sound == GameSound::LevelUpClaim || sound == GameSound::RewardPaid) {
    // Pitch changes the playing time as well: a 2 s clip at pitch 2 lasts 1 s, so the music is
    // ducked for that long.
    MusicMixer::Duck(effect.clip->length() / pitch);
  }
  audio->PlayOneShot(effect.clip, pitch, effect.gain * shot.volume, shot.pan * bank.mix().panWidth);
}

// Tries the object's own screen point first, then its world position through a camera that sees
// it, and settles for the centre.
float ScreenPan(const platform::GameObject& object) {
  if (const std::optional<glm::vec3> point = platform::ScreenPointOf(object)) {
    return PanAt(point->x);
  }
  const glm::vec3 world = object.transform().position();
  if (const platform::Camera* camera = platform::CameraSeeing(object.scene(), world)) {
    return PanAt(camera->WorldToScreenPoint(world).x);
  }
  return 0.0f;
}

float PointerPan() {
  return PanAt(platform::Input::mousePosition().x);
}

float PickupPitch(const WorldMusic& music, int fileNote, float draw) {
  if (music.pickupNotes.empty()) return 1.0f;
  const auto count = static_cast<float>(music.pickupNotes.size());
  // Five notes and a draw of 0.5 give 2.5, so index 2. A draw of 1.0 would give 5, which the clamp
  // brings back to 4.
  const auto index = static_cast<std::size_t>(std::clamp(draw * count, 0.0f, count - 1.0f));
  return Semitones(static_cast<float>(music.pickupNotes[index] - fileNote));
}

void SoundCue::OnEnable() {
  const float pan = ScreenPan(gameObject());
  if (!onScale) {
    PlayGameSound(sound, {.pan = pan});
    return;
  }
  // Drawn before the gate, so a merged pickup uses up a random number just as a heard one does.
  const float draw = platform::Random::Visual().value();
  const SoundBank& bank = SoundBank::Current();
  const double now = platform::Time::time();
  // A merged pickup leaves `lastHeard` alone; otherwise a quick run of pickups would keep pushing
  // the next sound away.
  if (now - pickups->lastHeard < bank.mix().pickupMinGapSeconds) {
    ++pickups->merged;
    return;
  }
  // With a step of 0.1, three merged pickups make this one play at 1.3, unless the cap is lower.
  const float louder =
      std::min(1.0f + bank.mix().mergedGainStep * static_cast<float>(pickups->merged),
               bank.mix().mergedGainMost);
  pickups->lastHeard = now;
  pickups->merged = 0;
  PlayGameSound(sound, {.pan = pan,
                        .pitch = PickupPitch(bank.Music(SoundWorld()), bank.pickupNote(), draw),
                        .volume = louder});
}

}  // namespace content
