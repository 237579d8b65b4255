#pragma once

#include <string>
#include <vector>

#include "core/SharedTypes.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

enum class lvType {
  lv_1 = 0,
  lv_2 = 1,
  lv_3 = 2,
  lv_4 = 3,
  lv_5 = 4,
  lv_6 = 5,
  lv_7 = 6,
  lv_8 = 7,
  lv_9 = 8,
  lv_10 = 9,
  lv_11 = 10,
  lv_12 = 11,
  lv_13 = 12,
  lv_14 = 13,
  lv_15 = 14,
  lv_16 = 15,
  lv_17 = 16,
  lv_18 = 17,
  lv_19 = 18,
  lv_20 = 19
};

// The character's boost effect for one character level: only `ps` is used.
struct lvTypeL {
  lvType lv = lvType::lv_1;
  platform::Ref<platform::GameObject> lvobj;
  platform::Ref<platform::ParticleEffect> ps;
};

// One per world root: spawns and removes the city's tiles, owns the city
// speed boost and the tip queue, and lists the floating numbers alive. The
// one whose object became active last is `Instances`.
class CityObjTools : public platform::Behaviour {
 public:
  static CityObjTools* Instances();
  // Boost addend to the city speed: 0, or C(S) + 0.015 during a boost; one for all worlds.
  static float TempCitySpeed();
  static void SetTempCitySpeed(float value);
  // True when the character's boost effect may be started.
  static bool particleSystemTag();
  static void SetParticleSystemTag(bool value);

  platform::Ref<platform::GameObject> Root;
  platform::Ref<platform::ParticleEffect> MaxParticle;
  std::vector<platform::Ref<platform::Animator>> PlayerAnim;  // entry T − 1 for tool level T
  std::vector<platform::Template> CityObj;
  std::vector<lvTypeL> particleSystem;  // entry K − 1 for character level K
  std::vector<std::string> emoji;       // reaction pictures: [0] garbage at max, [1] otherwise

  std::vector<platform::Ref<platform::GameObject>> CityTileList;
  std::vector<platform::Ref<platform::GameObject>> NumberListPool;
  std::vector<int> ItemsTipsQueue;
  int index = 0;

  void InstancesCityObj();
  void DestroyCityObj(platform::GameObject& _Obj);
  void AllCitySpeedOpen(fireworksType fireworksType);
  void AllCitySpeedClose();

  void OnEnable() override;
  void Start() override;

 private:
  // The character's animator for the current tool level; null when unset.
  platform::Animator* CharacterAnimator();
  // The character's boost effect for the current character level.
  platform::ParticleEffect& CharacterBoostEffect();
};
