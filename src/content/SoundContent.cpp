/*
 * Connects game events to sounds. BuildSounds walks the finished interface once, adding tap
 * listeners to buttons and cues to popups, so a button made afterwards gets no tap. The two
 * wrappers take a callback and return one that also plays a sound, judging the outcome by the
 * player's state before and after the call.
 */
#include "content/SoundContent.h"

#include <utility>

#include "content/MusicMixer.h"
#include "content/SoundCue.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "platform/ui/Button.h"
#include "services/VessaHelper.h"
#include "ui/MainPanel.h"
#include "ui/UFOController.h"

namespace content {

namespace {

// A panel field that is not set is passed over.
void Cue(platform::GameObject* object, GameSound sound) {
  if (object) object->AddComponent<SoundCue>().sound = sound;
}

}  // namespace

void BuildSounds(platform::Scene& scene, platform::GameObject& interfaceRoot) {
  for (platform::Button* button : interfaceRoot.GetComponentsInChildren<platform::Button>(true)) {
    button->onClick.AddListener([] { PlayGameSound(GameSound::Tap, {.pan = PointerPan()}); });
  }
  MusicMixer* music = scene.FindObjectOfType<MusicMixer>(true);
  if (const MainPanel* panel = interfaceRoot.GetComponentInChildren<MainPanel>(true)) {
    for (const platform::Ref<platform::GameObject>* popup :
         {&panel->UpgradePopup, &panel->venueStandsPopUp, &panel->WorldsPopup, &panel->SettingPopup,
          &panel->ExitPopup, &panel->NewGarbagePopup, &panel->OfflineRewardWindow}) {
      Cue(popup->get(), GameSound::PopupOpen);
      // Without a mixer in the scene the popups still get their cue, but no music is lowered for
      // them.
      if (music && *popup) music->popups.push_back(*popup);
    }
  }
  if (const UFOController* bonus = interfaceRoot.GetComponentInChildren<UFOController>(true)) {
    Cue(bonus->UFO.get(), GameSound::FlyingBonus);
  }
  // Captures nothing, so the listener holds no pointer into the scene.
  VessaHelper::WatchVideoCallBack().Add(
      [](WatchVideoType) { PlayGameSound(GameSound::RewardPaid); });
}

// The balance alone decides: 100 coins down to 60 is a purchase, while 100 left at 100 is a
// refusal. `buy` must therefore take the coins before it returns.
std::function<void()> SoundedPurchase(std::function<void()> buy) {
  return [buy = std::move(buy)] {
    CoinsController& wallet = CoinsController::Instance();
    const float before = wallet.Coins();
    buy();
    PlayGameSound(wallet.Coins() < before ? GameSound::Purchase : GameSound::PurchaseRefused,
                  {.pan = PointerPan()});
  };
}

// `claim` must raise the level before it returns; when the level stays the same nothing is played.
std::function<void()> SoundedLevelUp(std::function<void()> claim) {
  return [claim = std::move(claim)] {
    PlayerProgress& progress = PlayerProgress::Instance();
    const int before = progress.PlayerLevel();
    claim();
    if (progress.PlayerLevel() > before) PlayGameSound(GameSound::LevelUpClaim);
  };
}

}  // namespace content
