#pragma once

#include "content/LevelWatch.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace content {

// On the main screen: a player level reached while the player looks (not
// the one read at start) showers coins from across the screen into the coin
// counter and pops the level's number. The same every time; once over, no
// coin is left and the number is its own size.
class LevelUpCelebration : public platform::Behaviour {
 public:
  static constexpr int kCoins = 14;
  // The shower's length, the last coin's arrival.
  static constexpr float kSeconds = 1.3f;

  // The coins are made under it, a filler of the canvas.
  platform::Ref<platform::GameObject> shower;
  platform::Ref<platform::GameObject> counter;
  platform::Ref<platform::GameObject> number;

  void OnEnable() override;
  void Update() override;

 private:
  void Shower();
  void Pop();

  LevelWatch watch_;
  platform::Tween pop_;
};

}  // namespace content
