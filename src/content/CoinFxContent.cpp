#include "content/CoinFxContent.h"

#include <cstddef>

#include "content/CityLayout.h"
#include "content/SceneKit.h"
#include "content/SoundCue.h"
#include "content/UiKit.h"
#include "platform/resources/Resources.h"
#include "platform/ui/TextMesh.h"
#include "services/ScenesManager.h"
#include "ui/CoinsAnim.h"
#include "ui/FlyAniController.h"
#include "ui/MoveUI.h"

namespace content {

namespace {

const platform::Color kGold{1.0f, 0.8f, 0.15f, 1.0f};
// Over the road beside the crew, where the income is earned.
constexpr float kAnchorHeight = 3.0f;
constexpr float kAnchorSpacing = 2.0f;
// A burst coin across in canvas units, and its flight's speeds in pixels a second.
constexpr float kBurstCoinSize = 64.0f;
constexpr float kCoinStartSpeed = 700.0f;
constexpr float kCoinEndSpeed = 2600.0f;

}  // namespace

platform::Template CoinBurstTemplate() {
  return {"CurrencyAnim", [](platform::GameObject& root) {
            auto& burst = root.AddComponent<CoinsAnim>();
            burst.objectPoolCount = 25;
            // The burst flies on the interface, in screen pixels: coins a
            // finger wide that reach the counter in about a second.
            burst.translateSpeedParam = {kCoinStartSpeed, kCoinEndSpeed, 0.25f, 0.8f};
            burst.directionSpeedParam = {2.0f, 12.0f, 0.25f, 0.8f};
            burst.scaleRandomFrom = 0.7f;
            burst.scaleRandomTo = 1.0f;
            burst.BurstArrived.Add([] { PlayGameSound(GameSound::CoinsArrive); });
            burst.coinObject = {"Coin", [](platform::GameObject& coin) {
                                  AddLook(coin, platform::LookShape::Sphere,
                                          glm::vec3(kBurstCoinSize), kGold);
                                }};
          }};
}

void BuildCoinFlyUps(platform::Scene& scene) {
  platform::Resources::AddTemplate(FlyAniController::kCoinsUpItemPath,
                                   {"CoinsUpItem", [](platform::GameObject& item) {
                                      item.AddComponent<MoveUI>();
                                      auto& text =
                                          Child(item, "Amount").AddComponent<platform::TextMesh>();
                                      text.color = kGold;
                                      text.size = 0.8f;
                                    }});
  for (ScenesManager* world : scene.FindObjectsOfType<ScenesManager>(true)) {
    for (std::size_t i = 0; i < world->CoinRoot.size(); ++i) {
      const float x = (static_cast<float>(i) - 2.0f) * kAnchorSpacing;
      world->CoinRoot[i] = Child(world->gameObject(), "CoinAnchor_" + std::to_string(i + 1),
                                 {x, kAnchorHeight, layout::kTileZ});
    }
  }
}

}  // namespace content
