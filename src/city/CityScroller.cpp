/*
 * Moves its object along a fixed direction by a distance worked out once a frame. Start turns the
 * chosen axis into a direction, and Update applies the shared distance while the switch is on.
 */
#include "city/CityScroller.h"

#include <cstdint>

#include "city/CityObjTools.h"
#include "city/CityOrnamentsManager.h"
#include "core/PlayerProgress.h"
#include "platform/ClassWide.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "tables/DataController.h"

namespace {

float ReadScrollDistance() {
  const DataController& data = DataController::Instance();
  const int lampLevel = CityOrnamentsManager::Current().GetCurrentItemsLv(Ornamental::streetlamp);
  return PlayerProgress::Instance().CitySpeed() + CityObjTools::TempCitySpeed() +
         data.StreetlampDataList.at(lampLevel).LvPSIncome;
}

// Read once a frame and shared by every mover, so that the tiles keep their
// spacing even when a purchase changes the speed part-way through a frame.
struct FrameDistance {
  std::int64_t frame = -1;
  float distance = 0.0f;
};
platform::ClassWide<FrameDistance> scrollThisFrame;

float ScrollDistance() {
  FrameDistance& memo = *scrollThisFrame;
  // The initial -1 matches no real frame, so the first call reads the distance.
  if (memo.frame != platform::Time::frameCount()) {
    memo.distance = ReadScrollDistance();
    // Stored after the read: if that throws, the old frame number remains and the next mover tries
    // again instead of using a stale distance.
    memo.frame = platform::Time::frameCount();
  }
  return memo.distance;
}

}  // namespace

void CityScroller::Start() {
  switch (Type) {
    case ScrollAxis::None:
      pos = {0.0f, 0.0f, 0.0f};
      break;
    case ScrollAxis::x:
      pos = {-1.0f, 0.0f, 0.0f};
      break;
    case ScrollAxis::y:
      pos = {0.0f, 1.0f, 0.0f};
      break;
    case ScrollAxis::z:
      pos = {0.0f, 0.0f, -1.0f};
      break;
  }
}

void CityScroller::Update() {
  // On axis x, a distance of 0.05 moves the object by -0.05; with None the direction is zero and
  // it stays put.
  if (switchTag) transform().Translate(pos * ScrollDistance());
}
