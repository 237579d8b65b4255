#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

enum class ItemsTips { Speed = 0, Price = 1, Experience = 2 };

// One tip sign. `ItemsType` is descriptive only.
struct ItemsTipsType {
  int Id = 0;
  ItemsTips ItemsType = ItemsTips::Speed;
  platform::Ref<platform::GameObject> Tips;
};

// A set of tip signs on a tile. Entry k carries Id k + 1: closing addresses
// signs by position, showing by Id. The open tips are queued, oldest first, in
// the world's CityObjTools, so every set of the world shows the same order.
class CityItemsTips : public platform::Behaviour {
 public:
  platform::GameObject::List<ItemsTipsType> ItemsTips;

  // Moves `id` to the back of the queue and shows the signs.
  void OpenItemsTips(int id);
  // Hides sign `id` and takes it out of the queue.
  void CloseItemsTips(int id);
  void RefreshPos();
  void DetectionTips();
  static glm::vec3 GetObtainPosition(int index);
  // True while the video speed boost runs: the speed reward sets it, and a
  // sign set that wakes up then shows the speed tip.
  static bool SpeedBoostRuns();
  static void SetSpeedBoostRuns(bool value);

  void OnEnable() override;
  void Start() override;

 private:
  static std::vector<int>& Queue();
};
