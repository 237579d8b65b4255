/*
 * Starts the two coin effects of a payout. For a burst it stores the start point and the amount,
 * then calls ShowAnim on the object made by Init, and CoinsAnim reads both values back from this
 * instance. A rising text takes another path: an anchor is drawn, a popup is created under it, and
 * its MoveUI flies to the object named CoinsEndPoint.
 */
#include "ui/FlyAniController.h"

#include "core/SceneHub.h"
#include "platform/ClassWide.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/scene/Scene.h"
#include "ui/CoinsAnim.h"
#include "ui/MoveUI.h"

namespace {

platform::ClassWideInstance<FlyAniController> instance;

// Where the burst object sits under the user-interface root.
constexpr glm::vec3 kBurstPlace{-0.4f, 18.89f, 4.66f};
constexpr float kPopupFlightSeconds = 1.0f;

}  // namespace

FlyAniController& FlyAniController::Instance() {
  return instance.get();
}

void FlyAniController::Init() {
  const SceneHub* hub = SceneHub::Instances();
  if (!hub) {
    platform::Log::Error("FlyAniController.Init: no Controller in the scene");
    return;
  }
  for (const platform::Template& recipe : hub->CurrencyAnim) InstantAnim(recipe);
  canvasPos = glm::vec3(0.0f);
}

void FlyAniController::InstantAnim(const platform::Template& root) {
  SceneHub* hub = SceneHub::Instances();
  if (!hub) return;
  platform::GameObject& made = hub->OnInstantiateCall(root);
  made.SetParent(hub->UIRoot.get(), false);
  // The place is relative to the root, so it is set once the parent is.
  made.transform().localPosition = kBurstPlace;
  _obj = made;
}

void FlyAniController::ShowCoinsAnim(glm::vec3 canvasPosition, int coinsAdded) {
  canvasPos = canvasPosition;
  flyCount = coinsAdded;
  if (!_obj) return;
  if (auto* burst = _obj->GetComponent<CoinsAnim>()) burst->ShowAnim();
}

void FlyAniController::ShowCoinsUpAnim(const std::string& coinsUpcount,
                                       const CoinAnchors& coinAnchors) {
  const platform::Ref<platform::GameObject>& anchor =
      coinAnchors[static_cast<std::size_t>(platform::Random::Visual().Range(0, 5))];
  // An unset anchor drops the popup; no other one is drawn.
  if (anchor) InstantCoinAnim(*anchor, coinsUpcount);
}

void FlyAniController::InstantCoinAnim(platform::GameObject& root,
                                       const std::string& coinsUpcount) {
  SceneHub* hub = SceneHub::Instances();
  platform::GameObject* endPoint = root.scene().Find(kCoinsEndPointName);
  static const std::string path = kCoinsUpItemPath;  // made once: a popup flies with every car
  // Without a hub an empty Template is used. It has to test as false, because the check below is
  // what keeps a null hub from being used further down.
  const platform::Template popupRecipe = hub ? hub->OnResourcesCall(path) : platform::Template{};
  // The popup is decoration only: without its parts the payout stands alone.
  if (!endPoint || !popupRecipe) {
    // When both parts are missing, the warning names the end point only.
    platform::Log::Warning(std::string("No coin popup shown: ") +
                           (endPoint ? kCoinsUpItemPath : kCoinsEndPointName) + " is missing");
    return;
  }
  platform::GameObject& popup = hub->OnInstantiateCall(popupRecipe);
  popup.SetParent(&root, false);
  popup.transform().localPosition = glm::vec3(0.0f);
  auto* flight = popup.GetComponent<MoveUI>();
  if (!flight) return;
  // A draw of 3 gives 0.3 seconds, so popups made together need not start together.
  const float delay = static_cast<float>(platform::Random::Visual().Range(1, 5)) / 10.0f;
  flight->StartAnim(coinsUpcount, endPoint->transform(), kPopupFlightSeconds, delay);
}
