#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "services/ScenesManager.h"

// Places the coin-burst object in the user interface at start-up; afterwards
// starts coin bursts on request and spawns the small rising coin texts.
class FlyAniController {
 public:
  static FlyAniController& Instance();

  static constexpr const char* kCoinsUpItemPath = "CoinsAnim/CoinsUpItem";
  static constexpr const char* kCoinsEndPointName = "CoinsEndPoint";

  glm::vec3 canvasPos{0.0f};  // start point of the next burst
  int flyCount = 0;           // the amount passed with the next burst
  platform::Ref<platform::GameObject> _obj;

  // Creates every template of the hub's CurrencyAnim under its UIRoot; the
  // last one is the burst object.
  void Init();
  void ShowCoinsAnim(glm::vec3 canvasPosition, int coinsAdded);
  // One popup with `coinsUpcount` at a random one of the world's anchors.
  void ShowCoinsUpAnim(const std::string& coinsUpcount, const CoinAnchors& coinAnchors);
  void InstantAnim(const platform::Template& root);
  void InstantCoinAnim(platform::GameObject& root, const std::string& coinsUpcount);
};
