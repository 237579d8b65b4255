/*
 * Translates objects by a distance that is worked out on the first request of a frame and then
 * shared. Start turns Type into a direction, and Update scales it by that distance while switchTag
 * is on.
 */
#include "effects/Position.h"

#include <cstdint>

#include "city/CitysObjTools.h"
#include "city/CitysOrnamentlsManager.h"
#include "core/MainPanelController.h"
#include "platform/ClassWide.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "tables/DataController.h"

namespace {

float ReadScrollDistance() {
  const DataController& data = DataController::Instance();
  // The streetlamp level is used directly as the index into the streetlamp table.
  const int lampLevel = CitysOrnamentlsManager::Current().GetCurrentItemsLv(Ornamental::streetlamp);
  return MainPanelController::Instance().CitySpeed() + CitysObjTools::TempCitySpeed() +
         data.StreetlampDataList.at(lampLevel).LvPSIncome;
}

// Read once a frame and shared by every mover, so that the tiles keep their
// spacing even when a purchase changes the speed part-way through a frame.
struct FrameDistance {
  // Matches no real frame number, so the first request reads the distance.
  std::int64_t frame = -1;
  float distance = 0.0f;
};
platform::ClassWide<FrameDistance> scrollThisFrame;

float ScrollDistance() {
  FrameDistance& memo = *scrollThisFrame;
  if (memo.frame != platform::Time::frameCount()) {
    // Stored before the frame number: if the read throws, the frame is not marked as done and the
    // next mover reads again.
    memo.distance = ReadScrollDistance();
    memo.frame = platform::Time::frameCount();
  }
  return memo.distance;
}

}  // namespace

void Position::Start() {
  switch (Type) {
    case PositionType::None:
      pos = {0.0f, 0.0f, 0.0f};
      break;
    case PositionType::x:
      // Types x and z drift towards the negative end of their axis, y towards the positive: a
      // distance of 0.5 moves an x object by -0.5.
      pos = {-1.0f, 0.0f, 0.0f};
      break;
    case PositionType::y:
      pos = {0.0f, 1.0f, 0.0f};
      break;
    case PositionType::z:
      pos = {0.0f, 0.0f, -1.0f};
      break;
  }
}

void Position::Update() {
  if (switchTag) transform().Translate(pos * ScrollDistance());
}
