#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/time/TickClock.h"

namespace platform {
class PathAnimation;
}

// Times the flying bonus: after a 30-second wait, counted only while a
// rewarded video is ready, the bonus object comes out and flies its path; it
// goes back and the wait restarts whenever no video is ready.
class UFOController : public platform::Behaviour {
 public:
  // The controller, once its object has been created.
  static UFOController* Instance();
  // True while waiting, with the bonus object not out.
  static bool UFOOff();
  static void SetUFOOff(bool value);

  // The bonus object: it carries the UFO behaviour and its flight path.
  platform::Ref<platform::GameObject> UFO;
  float CountDownTime = 30;
  float GameTime = 0;
  platform::TickClock timer;

  // Shows the bonus object and flies its path on from where it was paused.
  void StartUFO();
  // Hides the bonus object, pauses its path and restarts the wait.
  void EndUFO();
  // Restarts the wait.
  void StartTime();

  void Awake() override;
  void Update() override;

 private:
  platform::PathAnimation* FlightPath() const;
  // The video started from the bonus object is still on screen.
  bool BonusVideoShowing() const;
};
