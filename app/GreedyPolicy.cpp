#include "GreedyPolicy.h"

#include <limits>

#include "city/CitysOrnamentlsManager.h"
#include "core/CoinsController.h"
#include "core/GameLimits.h"
#include "core/MainPanelController.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "platform/time/Time.h"
#include "services/SafeAreaCanvas.h"
#include "services/ScenesController.h"
#include "tables/DataController.h"

namespace {

struct Purchase {
  float price = std::numeric_limits<float>::infinity();
  std::string button;
  std::string popup;  // where the button is, when not on the main screen
};

}  // namespace

platform::GameObject* GreedyPolicy::At(const std::string& path) const {
  return SafeAreaCanvas::FindOnCanvas(ui_, path);
}

bool GreedyPolicy::Shown(const std::string& path) const {
  const platform::GameObject* object = At(path);
  return object && object->activeInHierarchy();
}

bool GreedyPolicy::TapIfReady(const std::string& path) {
  platform::GameObject* object = At(path);
  if (!object || !object->activeInHierarchy()) return false;
  auto* button = object->GetComponent<platform::Button>();
  if (!button || !button->interactable) return false;
  button->Click();
  return true;
}

bool GreedyPolicy::Act() {
  // Nothing can be tapped while an ad covers the screen.
  if (platform::SimulatedAdNetwork::Current().showing()) return false;
  // A claim popup holds the player until it is claimed.
  for (const char* popup : {"OfflineRewaedPopup", "UpgradePopup"}) {
    if (Shown(popup)) return Claim(popup);
  }
  waitingSince_.reset();
  // Before the popups close: the world popup stays open for its switch.
  return SwitchToUnlockedWorld() || ClosePopups() || TapIfReady("MainPanel/TopBar/LvUpButton") ||
         (videos_ == Videos::All && TakeOffers()) || BuyCheapest();
}

bool GreedyPolicy::Claim(const std::string& popup) {
  if (videos_ == Videos::All) {
    if (TapIfReady(popup + "/Window/VideoButton")) return true;
    const double now = platform::Time::time();
    if (!waitingSince_) waitingSince_ = now;
    if (now - *waitingSince_ < kVideoWaitSeconds) return false;
  }
  return TapIfReady(popup + "/Window/ClaimButton");
}

bool GreedyPolicy::ClosePopups() {
  for (const char* close : {"NewGarbagePopup/Window/Ok", "VenueStandsPopUp/Window/Close",
                            "ChangeScenariosPopup/Window/Close", "SettingPopup/Window/Close",
                            "ExitPopup/Window/Stay"}) {
    if (TapIfReady(close)) return true;
  }
  return false;
}

bool GreedyPolicy::TakeOffers() {
  return TapIfReady("MainPanel/FiveMinutesOffer") || TapIfReady("MainPanel/FifteenMinutesOffer") ||
         TapIfReady("MainPanel/SpeedReward/SpeedObject/SpeedButton") ||
         TapIfReady("MainPanel/FlyingBonus/UFO");
}

bool GreedyPolicy::SwitchToUnlockedWorld() {
  const int level = MainPanelController::Instance().m_iCurrentLevelUp();
  int newest = 0;
  for (int i = 0; i < static_cast<int>(GameLimits::kWorldUnlockLevels.size()); ++i) {
    if (level >= GameLimits::kWorldUnlockLevels[i]) newest = i + 1;
  }
  if (static_cast<int>(ScenesController::StoredWorld()) >= newest) return false;
  const std::string button = "World_" + std::to_string(newest);
  if (!Shown("ChangeScenariosPopup")) return TapIfReady("MainPanel/ChangeScenarBtn");
  return TapIfReady("ChangeScenariosPopup/Window/Worlds/" + button);
}

bool GreedyPolicy::BuyCheapest() {
  const DataController& tables = DataController::Instance();
  MainPanelController& progress = MainPanelController::Instance();
  const float balance = CoinsController::Instance().Coins();
  Purchase best;
  const auto consider = [&](int level, int top, float price, Purchase candidate) {
    if (level >= top || price >= balance || price >= best.price) return;
    candidate.price = price;
    best = candidate;
  };
  consider(progress.m_iToolsLv(), GameLimits::kTopUpgradeLevel,
           tables.ToolsDataList.at(progress.m_iToolsLv()).LvPice,
           {0, "MainPanel/UpgradeButtons/ToolsButton", ""});
  consider(progress.m_iSpeedLv(), GameLimits::kTopUpgradeLevel,
           tables.CitySpeedDataList.at(progress.m_iSpeedLv()).LvPice,
           {0, "MainPanel/UpgradeButtons/SpeedButton", ""});
  consider(progress.m_iGarbagelv(), GameLimits::kTopUpgradeLevel,
           tables.GarbageDataList.at(progress.m_iGarbagelv()).LvPice,
           {0, "MainPanel/UpgradeButtons/GarbageButton", ""});
  CitysOrnamentlsManager& decorations = CitysOrnamentlsManager::Current();
  const int bus = decorations.GetCurrentItemsLv(Ornamental::bus);
  const int lamp = decorations.GetCurrentItemsLv(Ornamental::streetlamp);
  if (bus < GameLimits::kTopDecorationLevel) {
    consider(bus, GameLimits::kTopDecorationLevel, tables.BusDataList.at(bus).LvPice,
             {0, "VenueStandsPopUp/Window/Bus/Buy", "MainPanel/OrnamentalBtn"});
  }
  if (lamp < GameLimits::kTopDecorationLevel) {
    consider(lamp, GameLimits::kTopDecorationLevel, tables.StreetlampDataList.at(lamp).LvPice,
             {0, "VenueStandsPopUp/Window/Streetlamp/Buy", "MainPanel/OrnamentalBtn"});
  }
  if (best.button.empty()) return false;
  // A decoration is bought inside its popup, which the next look closes.
  if (!best.popup.empty()) TapIfReady(best.popup);
  return TapIfReady(best.button);
}
