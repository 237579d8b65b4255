/*
 * Assembles the interface in two stages. BuildInterface makes the service objects and the canvas,
 * then hangs the panel, its offers and the popups on them. ConnectInterface runs later, finds
 * objects made elsewhere in the scene and ties them to the canvas that the first stage returned.
 * Within a stage, builders take objects made by earlier ones, so the panel has to exist before its
 * offers and the popups.
 */
#include "content/UiContent.h"

#include "content/CoinFxContent.h"
#include "content/MainPanelContent.h"
#include "content/MusicMixer.h"
#include "content/OffersContent.h"
#include "content/PopupsContent.h"
#include "content/SaveNoticeContent.h"
#include "content/SoundBank.h"
#include "content/SoundContent.h"
#include "content/UiKit.h"
#include "content/VisualEffectsContent.h"
#include "core/CountdownTimeController.h"
#include "hub/Controller.h"
#include "platform/device/AudioSource.h"
#include "platform/device/Log.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "services/AudioController.h"
#include "services/SafeAreaCamera.h"
#include "services/SafeAreaCanvas.h"
#include "services/ScenesController.h"
#include "services/VessaHelper.h"
#include "ui/MainPanel.h"

namespace content {

namespace {

void BuildServices(platform::Scene& scene) {
  scene.CreateObject(VessaHelper::ObjectName).AddComponent<VessaHelper>();
  platform::GameObject& speaker = scene.CreateObject("Audio");
  auto& source = speaker.AddComponent<platform::AudioSource>();
  // The music is that of the stored world, so the right clip is already in place when the source
  // is enabled.
  source.clip = SoundBank::Current().Music(ScenesController::StoredWorld()).clip;
  source.loop = true;
  // Off until the controller's start follows the player's sound switch.
  source.setEnabled(false);
  speaker.AddComponent<AudioController>().MainSource = source;
  speaker.AddComponent<MusicMixer>().source = source;
}

platform::GameObject& BuildCanvas(platform::Scene& scene) {
  platform::GameObject& root = scene.CreateObject(kCanvasName);
  root.AddComponent<platform::RectTransform>();
  root.AddComponent<platform::Canvas>().renderMode = platform::RenderMode::ScreenSpaceOverlay;
  auto& scaler = root.AddComponent<platform::CanvasScaler>();
  // On a 1080 x 2400 screen the width ratio is 1 and the height ratio 1.25. Expand takes the
  // smaller, leaving 1080 units across; matching the height would leave only 864.
  scaler.referenceResolution = kReferenceCanvas;
  // The whole layout fits on every screen shape, phones taller than 9:16
  // included, where matching the height would cut its sides.
  scaler.screenMatchMode = platform::ScreenMatchMode::Expand;
  root.AddComponent<SafeAreaCanvas>();
  return root;
}

}  // namespace

platform::GameObject& BuildInterface(platform::Scene& scene) {
  BuildServices(scene);
  platform::GameObject& canvas = BuildCanvas(scene);
  MainPanel& panel = BuildMainPanel(canvas);
  BuildSpeedOffer(panel.gameObject());
  BuildFlyingBonus(panel.gameObject());
  BuildPopups(canvas, panel);
  BuildSaveNotice(canvas);
  return canvas;
}

void ConnectInterface(platform::Scene& scene, Controller& hub,
                      platform::GameObject& interfaceRoot) {
  auto* panel = interfaceRoot.GetComponentInChildren<MainPanel>(true);
  auto* countdown = scene.FindObjectOfType<CountdownTimeController>(true);
  // The minute rewards need both objects. If either is absent only they are dropped, and the rest
  // of the interface is still connected.
  if (panel && countdown) {
    BuildMinuteRewards(panel->gameObject(), *countdown);
  } else {
    platform::Log::Error(
        "Interface: no main panel or no countdown; the minute rewards are left out");
  }
  BuildCoinFlyUps(scene);
  hub.UIRoot = interfaceRoot;
  hub.CurrencyAnim = {CoinBurstTemplate()};
  // A scene without the world camera is accepted; only the safe-area fit is skipped.
  if (platform::GameObject* camera = scene.Find(kWorldCameraName)) {
    camera->AddComponent<SafeAreaCamera>();
  }
  BuildSounds(scene, interfaceRoot);
}

}  // namespace content
