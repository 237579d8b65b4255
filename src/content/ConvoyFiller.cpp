/*
 * Starts the convoy with its world, and after a purchase schedules the repeating car call again if
 * the pool is below the garbage level.
 */
#include "content/ConvoyFiller.h"

#include "city/PlayerManager.h"
#include "core/PlayerProgress.h"
#include "platform/scene/GameObject.h"

namespace content {

namespace {
constexpr const char* kAddCar = "InstantCars";
}

void ConvoyFiller::Start() {
  if (auto* people = gameObject().GetComponent<PlayerManager>()) people->InitDetection();
}

void GrowConvoy() {
  PlayerManager* people = PlayerManager::Instance();
  // A repeat already running is left alone, so two never add cars at once.
  if (!people || people->IsInvoking(kAddCar)) return;
  const auto garbageLevel = static_cast<std::size_t>(PlayerProgress::Instance().GarbageLevel());
  if (people->CarsListPool.size() >= garbageLevel) return;
  people->InvokeRepeating(kAddCar, PlayerManager::kFirstCarSeconds,
                          PlayerManager::kCarEverySeconds);
}

}  // namespace content
