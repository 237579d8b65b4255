#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/SharedTypes.h"
#include "platform/audio/AudioClip.h"

namespace content {

// The game's effects; each has its own clip, named as the enumerator.
enum class GameSound {
  Pickup,
  CoinsArrive,
  Purchase,
  PurchaseRefused,
  LevelUpClaim,
  RewardPaid,
  FlyingBonus,
  Tap,
  PopupOpen,
};
inline constexpr std::size_t kGameSoundCount = static_cast<std::size_t>(GameSound::PopupOpen) + 1;

// A world's music, a loop of the whole file.
struct WorldMusic {
  platform::AudioClipRef clip;  // named "Music_World_N"
  float gain = 1.0f;
  // The pickups' pentatonic scale in the music's key, as MIDI note numbers.
  std::vector<int> pickupNotes;
  // Semitones from C, the effects' key, to the music's.
  int transpose = 0;
};

struct EffectSound {
  platform::AudioClipRef clip;
  float gain = 1.0f;
  bool pitched = false;  // retuned to the world's key as it plays
};

// How the music and effects are mixed as the game goes.
struct SoundMix {
  float crossfadeSeconds = 0.0f;
  float popupGain = 1.0f;  // the music's level under an open popup
  float duckGain = 1.0f;   // and under a level-up or a reward
  float duckAttackSeconds = 0.0f;
  float duckReleaseSeconds = 0.0f;
  float pickupMinGapSeconds = 0.0f;
  float mergedGainStep = 0.0f;
  float mergedGainMost = 1.0f;
  float panWidth = 0.0f;
};

// The sound bank: the files the game plays, their gains and the mix's
// times, read from "Sounds/bank.json" under the game's resources (the
// browser build reads the same file). The sounds are made from their scores
// by `make sounds`.
class SoundBank {
 public:
  // The bank under the resources' root, read once per root. A bank that
  // cannot be read logs an error naming the file and what is wrong, and the
  // game plays nothing.
  static const SoundBank& Current();
  // Throws std::runtime_error naming the entry at fault. The clips are the
  // files named, under `folder`.
  static SoundBank Parse(const std::string& text, const std::filesystem::path& folder);

  // World_1's for None.
  const WorldMusic& Music(WorldId world) const;
  const EffectSound& Effect(GameSound sound) const;
  const SoundMix& mix() const { return mix_; }
  // The note the pickup's file sounds.
  int pickupNote() const { return pickupNote_; }

 private:
  std::array<WorldMusic, 4> music_;
  std::array<EffectSound, kGameSoundCount> effects_;
  SoundMix mix_;
  int pickupNote_ = 0;
};

const platform::AudioClipRef& SoundClip(GameSound sound);
std::string GameSoundName(GameSound sound);

}  // namespace content
