#pragma once

#include "content/SoundBank.h"
#include "platform/scene/Behaviour.h"

namespace content {

// How one effect plays beyond what the bank gives it.
struct SoundShot {
  float pan = 0.0f;  // where on the screen it happens: -1 the left edge, 1 the right
  float pitch = 1.0f;
  float volume = 1.0f;
};

// Plays a game sound through the scene's audio controller, and so not while
// the sound is switched off or a video plays; nothing before the controller
// has started. Pitched effects are retuned to the current world's key; a
// level-up or a reward ducks the music while it sounds.
void PlayGameSound(GameSound sound, SoundShot shot = {});

// Where an interface element or a point of the world stands across the
// screen, -1 to 1; 0 when it is on no screen.
float ScreenPan(const platform::GameObject& object);
// Where the pointer is across the screen: a tap sounds where it lands.
float PointerPan();

// The pitch of a pickup: the note of the music's pentatonic scale that
// `draw` (0 to 1) picks, as a speed factor of the pickup's file.
float PickupPitch(const WorldMusic& music, int fileNote, float draw);

// Sounds `sound` each time its object becomes active, from where the object
// is on the screen: a popup opening, the flying bonus coming out, a pickup's
// effect appearing.
class SoundCue : public platform::Behaviour {
 public:
  GameSound sound = GameSound::Tap;
  // A pickup: its note is drawn from the engine's random source whether or
  // not it is heard, so that a run goes the same with the sound on or off.
  // Pickups closer together than the bank's gap merge into the next one
  // heard, which sounds a little louder.
  bool onScale = false;

  void OnEnable() override;
};

}  // namespace content
