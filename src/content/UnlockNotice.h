#pragma once

#include <functional>
#include <string>

#include "content/LevelWatch.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace content {

// Beside a shop button: when the level it buys rises while the player
// looks, `notice` says for a moment what the new level brought. Worlds
// switched to and levels read at start show nothing.
class UnlockNotice : public platform::Behaviour {
 public:
  std::function<int()> level;
  // The words for a level just reached.
  std::function<std::string(int)> words;
  platform::Ref<platform::GameObject> notice;
  platform::Ref<platform::Text> text;
  float seconds = 2.5f;

  void OnEnable() override;
  void Update() override;

 private:
  LevelWatch watch_;
  float left_ = 0.0f;
};

}  // namespace content
