#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "core/MainPanelView.h"
#include "core/SharedTypes.h"
#include "platform/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The main screen: the player level and the level-up bar with its claim, the
// popups of the main screen, the decoration and new-world indicators, the
// back key's exit question and a few taps handed on to the city and the ads.
class MainPanel : public MainPanelView {
 public:
  static MainPanel* Instance();
  // True while a popup of the main screen is open.
  static bool IsCurrentPanel();

  platform::Ref<platform::GameObject> Root;  // holds the upgrade buttons
  platform::Ref<platform::Text> Lv;
  platform::Ref<platform::Text> processText;
  platform::Ref<platform::Image> processImg;
  platform::Ref<platform::GameObject> CoinsAnimPoint;
  platform::Ref<platform::Text> LvBaseCoins;
  // Each of these buttons has its highlight or badge as its second child.
  platform::Ref<platform::Button> LvUpButton;
  platform::Ref<platform::Button> WorldsButton;
  platform::Ref<platform::Button> OrnamentalBtn;
  platform::Ref<platform::GameObject> venueStandsPopUp;
  platform::Ref<platform::GameObject> UpgradePopup;
  platform::Ref<platform::GameObject> WorldsPopup;
  platform::Ref<platform::GameObject> SettingPopup;
  platform::Ref<platform::GameObject> ExitPopup;
  platform::Ref<platform::GameObject> NewGarbagePopup;
  platform::Ref<platform::GameObject> OfflineRewardWindow;

  // Where the coin burst of a payout starts.
  glm::vec3 CoinsAnimPosition() const;

  float LevelUpBarFill();
  void RefreshProgress();
  void LvUpClicks(int multiple);
  void LvUpPercentCall(int _multiple);
  void OnVideoCallBack(WatchVideoType videoType);
  bool DetectionRedPoints(Ornamental ornamental);
  void InitMainPanel() override;

  void ChangeWorld_1();
  void ChangeWorld_2();
  void ChangeWorld_3();
  void ChangeWorld_4();

  // The save the store holds now, shown as a start shows it: the level, the
  // stored world, and the offline reward for the time since it was left.
  void ShowStoredGame();

  void AllCarsSpeedOpen();
  void OnRequestAd();
  void OnPlayAd();
  void QuitGame();

  void OpenVenueStandsPopUp();
  void CloseVenueStandsPopUp();
  void OpenUpgradePopup();
  void CloseUpgradePopup();
  void OpenChangeScenariosPopup();
  void CloseChangeScenariosPopup();
  void OpenSettingPopup();
  void CloseSettingPopup();
  void OpenExitPopup();
  void CloseExitPopup();
  void OpenNewGarbagePopup();
  void CloseNewGarbagePopup();
  void OpenOfflineRewardPopup() override;
  void CloseOfflineRewardPopup();

  void OnEnable() override;
  void Start() override;
  void Update() override;
  // Also runs when the object is destroyed, before it goes.
  void OnDisable() override;

 private:
  void ChangeWorld(WorldId world);
  void ShowLevel();
  // Whether the balance buys the next level of either decoration.
  bool AnyDecorationAffordable();

  platform::Event<WatchVideoType>::Token videoCallBack_ = 0;
  // What the progress label was last given, so that the text (asked for
  // every frame) is made only when the numbers it shows change.
  struct ShownProgress {
    int percent = -1;
    float most = 0.0f;
    std::string text;
  };
  ShownProgress shownProgress_;
};
