#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Allocations.h"
#include "content/CoinFxContent.h"
#include "content/GameSceneFixture.h"
#include "content/GarbageContent.h"
#include "content/WorldLooks.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Recycler.h"
#include "platform/scene/Scene.h"
#include "ui/FlyAniController.h"
#include "ui/MoveUI.h"

namespace {

using platform::GameObject;

class PooledComings : public content_testing::GameSceneTest {
 protected:
  // Makes one, lets it live its `seconds` and sees it freed.
  void Live(const std::function<GameObject&()>& make, float seconds) {
    platform::Ref<GameObject> made = make();
    Seconds(seconds);
    if (made) scene->Destroy(*made);
    Frame();
  }
};

// What comes and goes with every payout and pickup: once a couple have come
// and gone (and the scene's own lists have reached their sizes), the next
// takes nothing from the heap over its whole life.
TEST_F(PooledComings, TheNextTakesNothingFromTheHeap) {
  if (!platform::Recycler::KeepsBlocks()) {
    GTEST_SKIP() << "under a sanitizer the recycler gives every block back to the heap";
  }
  content::BuildCoinFlyUps(*scene);
  GameObject& counter = scene->CreateObject("Counter");
  const auto flyUp = std::dynamic_pointer_cast<platform::TemplateAsset>(
      platform::Resources::Load(std::string(FlyAniController::kCoinsUpItemPath)));
  ASSERT_TRUE(flyUp);
  const platform::Template number = content::FloatingNumber();
  const platform::Template pickup =
      content::PickupEffects(content::WorldLooks().front()).front().ps;
  struct Case {
    const char* name;
    std::function<GameObject&()> make;
    float seconds;
  };
  const Case cases[] = {
      {"floating number", [&]() -> GameObject& { return scene->Instantiate(number); },
       content::kFloatingNumberSeconds + 0.1f},
      {"pickup effect", [&]() -> GameObject& { return scene->Instantiate(pickup); }, 3.0f},
      {"coin flight",
       [&]() -> GameObject& {
         GameObject& popup = scene->Instantiate(flyUp->recipe());
         popup.GetComponent<MoveUI>()->StartAnim("+1.5K", counter.transform(), 0.5f, 0.2f);
         return popup;
       },
       1.0f},
  };
  for (const Case& c : cases) {
    Live(c.make, c.seconds);
    Live(c.make, c.seconds);
    const std::uint64_t before = AllocationsSoFar();
    Live(c.make, c.seconds);
    EXPECT_EQ(AllocationsSoFar() - before, 0u) << c.name;
  }
}

}  // namespace
