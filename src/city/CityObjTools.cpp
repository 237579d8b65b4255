/*
 * Spawns and removes the city's tiles and switches the speed boost on and off. Start places the
 * first tile, and later ones come when a tile leaves the create trigger. The boost addend, the
 * effect flag and the record of the started effect are shared by all instances, while the
 * animators, effects and tile list belong to each one. The tool level picks the animator; the
 * character level picks the boost effect.
 */
#include "city/CityObjTools.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/vec3.hpp>

#include "city/VenueUpLvManager.h"
#include "core/PlayerProgress.h"
#include "platform/ClassWide.h"
#include "platform/device/Random.h"
#include "platform/scene/Scene.h"

namespace {
platform::ClassWide<platform::Ref<CityObjTools>> instances;
platform::ClassWide<float> tempCitySpeed(0.0f);
platform::ClassWide<bool> particleSystemTagValue(true);
// The character effect the open boost started: closing stops it even when the
// character level changed while the boost ran, so it never plays on for good.
platform::ClassWide<platform::Ref<platform::ParticleEffect>> startedBoostEffect;

// Where tiles go under Root: the first one of a registry, and every later one.
constexpr glm::vec3 kFirstTilePosition{27.0f, -0.1512032f, 15.12845f};
constexpr glm::vec3 kNextTilePosition{180.0f, -0.1512032f, 15.12845f};
constexpr int kTileNames = 10;
constexpr float kBoostAddend = 0.015f;

// Levels count from 1, so level 3 reads entry 2. Level 0, or a level past the end, throws an error
// that names the list.
template <class T>
const T& LevelEntry(const std::vector<T>& entries, int level, const char* field) {
  if (level < 1 || static_cast<std::size_t>(level) > entries.size()) {
    throw std::out_of_range(std::string("CitysObjTools.") + field + " has " +
                            std::to_string(entries.size()) + " entries, none for level " +
                            std::to_string(level));
  }
  return entries[static_cast<std::size_t>(level - 1)];
}
}  // namespace

CityObjTools* CityObjTools::Instances() {
  return instances->get();
}
float CityObjTools::TempCitySpeed() {
  return *tempCitySpeed;
}
void CityObjTools::SetTempCitySpeed(float value) {
  *tempCitySpeed = value;
}
bool CityObjTools::particleSystemTag() {
  return *particleSystemTagValue;
}
void CityObjTools::SetParticleSystemTag(bool value) {
  *particleSystemTagValue = value;
}

void CityObjTools::OnEnable() {
  *instances = platform::Ref<CityObjTools>(this);
}

void CityObjTools::Start() {
  InstancesCityObj();
}

void CityObjTools::InstancesCityObj() {
  if (CityObj.empty()) throw std::out_of_range("CitysObjTools.CityObj holds no tile template");
  const auto pick =
      static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(CityObj.size())));
  // Asked before the new tile joins the list, which would otherwise never be empty here. Once all
  // tiles have been removed, the next one counts as the first again.
  const bool first = CityTileList.empty();
  platform::GameObject& tile = gameObject().scene().Instantiate(CityObj[pick], Root.get());
  tile.setName("citys_" + std::to_string(index));
  tile.transform().localPosition = first ? kFirstTilePosition : kNextTilePosition;
  CityTileList.emplace_back(tile);
  // Names run from citys_0 to citys_9 and then repeat, so a name does not identify a tile for
  // good.
  index = index + 1 >= kTileNames ? 0 : index + 1;
}

void CityObjTools::DestroyCityObj(platform::GameObject& _Obj) {
  gameObject().scene().Destroy(_Obj);
  std::erase_if(CityTileList, [&](const auto& tile) { return tile.get() == &_Obj; });
}

platform::Animator* CityObjTools::CharacterAnimator() {
  return LevelEntry(PlayerAnim, PlayerProgress::Instance().ToolsLevel(), "PlayerAnim").get();
}

platform::ParticleEffect& CityObjTools::CharacterBoostEffect() {
  const int level = VenueUpLvManager::Current().GetCurrentItemsLv(venueType::character);
  platform::ParticleEffect* effect = LevelEntry(particleSystem, level, "particleSystem").ps.get();
  if (!effect) {
    throw std::logic_error("CitysObjTools.particleSystem has no effect set for character level " +
                           std::to_string(level));
  }
  return *effect;
}

void CityObjTools::AllCitySpeedOpen(fireworksType fireworksType) {
  const float speed = PlayerProgress::Instance().CitySpeed();
  SetTempCitySpeed(speed + kBoostAddend);
  if (platform::Animator* animator = CharacterAnimator()) animator->speed = speed + 1.0f + 1.5f;
  // While the flag is false, a repeated opening still updates the addend and the animator, but
  // neither restarts the effect nor replaces the recorded one.
  if (particleSystemTag()) {
    SetParticleSystemTag(false);
    platform::ParticleEffect& effect = CharacterBoostEffect();
    effect.simulationSpeed = speed + 1.0f;
    effect.Play();
    *startedBoostEffect = platform::Ref<platform::ParticleEffect>(effect);
  }
  // Only the yellow kind starts this effect, but closing stops it whichever kind opened the boost.
  if (fireworksType == ::fireworksType::yellow && MaxParticle) MaxParticle->Play();
}

void CityObjTools::AllCitySpeedClose() {
  SetTempCitySpeed(0.0f);
  // Read afresh rather than remembered from the opening, so a city speed that changed during the
  // boost carries over into the animator's normal pace.
  const float speed = PlayerProgress::Instance().CitySpeed();
  if (platform::Animator* animator = CharacterAnimator()) animator->speed = speed + 1.0f;
  platform::ParticleEffect& effect = CharacterBoostEffect();
  effect.simulationSpeed = 1.0f;
  effect.Stop();
  // For a boost opened at character level 2 and closed at level 3, the lines above reset the
  // effect of level 3 and this branch resets the one of level 2.
  if (platform::ParticleEffect* started = startedBoostEffect->get();
      started && started != &effect) {
    started->simulationSpeed = 1.0f;
    started->Stop();
  }
  *startedBoostEffect = nullptr;
  // Lets the next opening start the character effect again.
  SetParticleSystemTag(true);
  if (MaxParticle) MaxParticle->Stop();
}
