#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"

// A player who taps the real buttons of the interface: claims every full
// level-up bar, switches to a world when it unlocks and buys the cheapest
// affordable upgrade or decoration. With every video it also takes every
// offered video and, at a level-up or offline reward, waits a few seconds
// for a video to load before it claims plainly; with none it never watches.
class GreedyPolicy {
 public:
  enum class Videos { All, None };
  // How long a claim waits for a video to load.
  static constexpr double kVideoWaitSeconds = 5.0;

  GreedyPolicy(platform::GameObject& interfaceRoot, Videos videos)
      : ui_(interfaceRoot), videos_(videos) {}

  // One look at the screen and at most one tap; true when it tapped.
  bool Act();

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

    std::string path_;
    std::vector<std::string> names_;
    platform::Ref<platform::GameObject> found_;
  };
  // A claim popup and its two buttons.
  struct ClaimPopup {
    Widget popup;
    Widget video;
    Widget claim;
  };

  bool Shown(Widget& widget);
  // Taps the button of `widget` when it is shown and can be pressed.
  bool TapIfReady(Widget& widget);
  // A claim popup open: the video or, failing that, the plain claim.
  bool Claim(ClaimPopup& popup);
  bool ClosePopups();
  bool TakeOffers();
  bool SwitchToUnlockedWorld();
  bool BuyCheapest();

  platform::GameObject& ui_;
  Videos videos_;
  std::optional<double> waitingSince_;  // game time a claim began to wait for a video
  std::array<ClaimPopup, 2> claims_{
      ClaimPopup{Widget{"OfflineRewaedPopup"}, Widget{"OfflineRewaedPopup/Window/VideoButton"},
                 Widget{"OfflineRewaedPopup/Window/ClaimButton"}},
      ClaimPopup{Widget{"UpgradePopup"}, Widget{"UpgradePopup/Window/VideoButton"},
                 Widget{"UpgradePopup/Window/ClaimButton"}}};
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
