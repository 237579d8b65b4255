#pragma once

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

// The game's sounds are synthesised here, soft and in C major so that they
// sit together; their samples are made on first play.

// The background track: a quiet loop of eight bars.
const platform::AudioClipRef& MusicClip();
const platform::AudioClipRef& SoundClip(GameSound sound);

}  // namespace content
