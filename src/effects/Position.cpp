#include "effects/Position.h"

#include "city/CitysObjTools.h"
#include "city/CitysOrnamentlsManager.h"
#include "core/MainPanelController.h"
#include "platform/scene/Transform.h"
#include "tables/DataController.h"

namespace {
float ScrollDistance() {
  const DataController& data = DataController::Instance();
  const int speedLevel = MainPanelController::Instance().m_iSpeedLv();
  const int lampLevel = CitysOrnamentlsManager::Current().GetCurrentItemsLv(Ornamental::streetlamp);
  return data.CitySpeedDataList.at(speedLevel).CitySpeeds + CitysObjTools::TempCitySpeed() +
         data.StreetlampDataList.at(lampLevel).LvPSIncome;
}
}  // namespace

void Position::Start() {
  switch (Type) {
    case PositionType::None:
      pos = {0.0f, 0.0f, 0.0f};
      break;
    case PositionType::x:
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
