#pragma once

#include <string>

#include "city/CityObjTools.h"
#include "platform/scene/GameObject.h"
#include "support/Fresh.h"

namespace content_testing {

// The real game scene on a fresh process state, with the real tables.
// Levels and other stored values are set before Build(), as a save would
// hold them.
class GameSceneTest : public testing_support::Fresh {
 public:
  static constexpr float kStep = 1.0f / 60.0f;
  static constexpr int kFramesPerSecond = 60;

 protected:
  GameSceneTest();

  // Upgrade levels of World_1.
  static void StoreLevels(int tools, int speed, int garbage);
  void Build();
  // One frame at 1/60 s.
  void Frame() { scene->Step(kStep); }
  void Seconds(float seconds);

  platform::GameObject& Object(const std::string& name) const;
  static CityObjTools& City();
  // The distance the city scrolls per frame now, from the tables.
  static float ScrollPerFrame();
  static float ToolValue();
};

}  // namespace content_testing
