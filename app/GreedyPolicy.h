#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"

// A player who taps the real buttons of the interface: claims every full
// level-up bar, takes every offered video, switches to a world when it
// unlocks and buys the cheapest affordable upgrade or decoration.
class GreedyPolicy {
 public:
  explicit GreedyPolicy(platform::GameObject& interfaceRoot);

  // One look at the screen and at most one tap.
  void Act();

 private:
  // A widget by its path of names under the interface root (a top name may
  // also sit in the safe area), split once; the object found is kept while it
  // lives and is still at that path.
  class Widget {
   public:
    explicit Widget(const std::string& path);
    platform::GameObject* Find(platform::GameObject& root);

   private:
    bool StillAt(const platform::GameObject& object, const platform::GameObject& root) const;
    platform::GameObject* Walk(platform::GameObject& root) const;

    std::vector<std::string> names_;
    platform::Ref<platform::GameObject> found_;
  };

  bool Shown(Widget& widget);
  // Taps the button of `widget` when it is shown and can be pressed.
  bool TapIfReady(Widget& widget);
  bool ClaimRewards();
  bool ClosePopups();
  bool TakeOffers();
  bool SwitchToUnlockedWorld();
  bool BuyCheapest();

  platform::GameObject& ui_;
  Widget offlinePopup_{"OfflineRewaedPopup"};
  Widget offlineVideo_{"OfflineRewaedPopup/Window/VideoButton"};
  Widget offlineClaim_{"OfflineRewaedPopup/Window/ClaimButton"};
  Widget upgradePopup_{"UpgradePopup"};
  Widget upgradeVideo_{"UpgradePopup/Window/VideoButton"};
  Widget upgradeClaim_{"UpgradePopup/Window/ClaimButton"};
  std::array<Widget, 5> closes_{
      Widget{"NewGarbagePopup/Window/Ok"}, Widget{"VenueStandsPopUp/Window/Close"},
      Widget{"ChangeScenariosPopup/Window/Close"}, Widget{"SettingPopup/Window/Close"},
      Widget{"ExitPopup/Window/Stay"}};
  Widget levelUp_{"MainPanel/TopBar/LvUpButton"};
  std::array<Widget, 4> offers_{
      Widget{"MainPanel/FiveMinutesOffer"}, Widget{"MainPanel/FifteenMinutesOffer"},
      Widget{"MainPanel/SpeedReward/SpeedObject/SpeedButton"}, Widget{"MainPanel/FlyingBonus/UFO"}};
  Widget worldsPopup_{"ChangeScenariosPopup"};
  Widget worldsOpen_{"MainPanel/ChangeScenarBtn"};
  std::array<Widget, 4> worlds_{Widget{"ChangeScenariosPopup/Window/Worlds/World_1"},
                                Widget{"ChangeScenariosPopup/Window/Worlds/World_2"},
                                Widget{"ChangeScenariosPopup/Window/Worlds/World_3"},
                                Widget{"ChangeScenariosPopup/Window/Worlds/World_4"}};
  Widget tools_{"MainPanel/UpgradeButtons/ToolsButton"};
  Widget speed_{"MainPanel/UpgradeButtons/SpeedButton"};
  Widget garbage_{"MainPanel/UpgradeButtons/GarbageButton"};
  Widget decorations_{"MainPanel/OrnamentalBtn"};
  Widget bus_{"VenueStandsPopUp/Window/Bus/Buy"};
  Widget streetlamp_{"VenueStandsPopUp/Window/Streetlamp/Buy"};
};
