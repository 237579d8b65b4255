/*
 * Each frame this points the main source at the shown world's clip, picks a target level from the
 * open popups and the ducking, and moves the current level toward it. Duck only pushes a shared
 * end time forward, which Update compares with the clock.
 */
#include "content/MusicMixer.h"

#include <algorithm>

#include "content/SoundBank.h"
#include "platform/ClassWide.h"
#include "platform/time/Time.h"
#include "services/ScenesController.h"
#include "services/ScenesManager.h"

namespace content {

namespace {
platform::ClassWide<double> duckedUntil;
}  // namespace

WorldId SoundWorld() {
  if (const ScenesManager* shown = ScenesManager::Instances()) return shown->worldId;
  return ScenesController::StoredWorld();
}

// The later end wins, so a short duck can't cut a longer one.
void MusicMixer::Duck(float seconds) {
  *duckedUntil = std::max(*duckedUntil, platform::Time::time() + seconds);
}

void MusicMixer::Update() {
  if (!source) return;
  const SoundBank& bank = SoundBank::Current();
  const SoundMix& mix = bank.mix();
  const WorldMusic& music = bank.Music(SoundWorld());
  source->CrossfadeTo(music.clip, mix.crossfadeSeconds);

  float target = 1.0f;
  if (std::any_of(popups.begin(), popups.end(),
                  [](const auto& popup) { return popup && popup->activeInHierarchy(); })) {
    target = mix.popupGain;
  }
  if (platform::Time::time() < *duckedUntil) target = std::min(target, mix.duckGain);
  // Down over the attack, back up over the release, each the whole way.
  const float dt = platform::Time::deltaTime();
  // An attack of 0.5 seconds moves the level by 2 a second, so 1 to 0.4 takes 0.3 seconds; zero
  // jumps at once.
  if (level_ > target) {
    level_ =
        mix.duckAttackSeconds > 0 ? std::max(target, level_ - dt / mix.duckAttackSeconds) : target;
  } else {
    level_ = mix.duckReleaseSeconds > 0 ? std::min(target, level_ + dt / mix.duckReleaseSeconds)
                                        : target;
  }
  source->SetClipLevel(level_ * music.gain);
}

}  // namespace content
