/*
 * Checks the two animations started through FlyAniController: bursts of pooled coins flying to the
 * counter, and text popups flying from a city anchor to the object named CoinsEndPoint. The first
 * fixture builds the hub and the counter, and its burst tests call Init before they ask for coins,
 * since Init creates the burst object they inspect. The second fixture adds anchors and a popup
 * template and needs no Init. Time advances only through Run with a chosen frame length, so the
 * tests can stop just before or after a landing. Headings, anchors and delays are random, so the
 * checks use ranges, counts and sets instead of exact paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "effects/Shake.h"
#include "hub/Controller.h"
#include "platform/device/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextMesh.h"
#include "support/CaseName.h"
#include "support/Fresh.h"
#include "ui/CoinsAnim.h"
#include "ui/CoinsAnimTarget.h"
#include "ui/FlyAniController.h"
#include "ui/MoveUI.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Template;

// Where Init must put each currency template, as a local position under the UI root.
constexpr glm::vec3 kBurstPlace{-0.4f, 18.89f, 4.66f};
// Used both as a local position under the counter and as the world point the coins must reach,
// which holds while the counter itself stays at the origin.
constexpr glm::vec3 kCounterEnd{3.0f, 4.0f, 0.0f};
constexpr float kCoinDepth = 2.0f;  // the coin image's z in the burst template

FlyAniController& Fly() {
  return FlyAniController::Instance();
}

// Drops z before measuring. Coins fly at depth 4.66 + 2 = 6.66 while the counter lies at 0, so a
// distance in three dimensions would never come near zero.
float FlatDistance(glm::vec3 a, glm::vec3 b) {
  return glm::length(glm::vec2(a - b));
}

// The hub with its user-interface root, the coin counter with its end point,
// and a burst template whose coins carry an image at depth kCoinDepth.
class FlyScene : public testing_support::Fresh {
 protected:
  FlyScene() {
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    {
      // The inner block ends this scope before CurrencyAnim is filled, so the hub starts with no
      // templates and does not place a burst of its own.
      platform::Scene::Construction building(*scene);
      hub = &scene->CreateObject("Controller").AddComponent<Controller>();
      hub->IsOpenTestLog = false;
      hub->UIRoot = scene->CreateObject("UIRoot");

      GameObject& counter = scene->CreateObject("CoinsCounter");
      target = &counter.AddComponent<CoinsAnimTarget>();
      GameObject& end = scene->CreateObject("CoinsCounterEnd", &counter);
      end.transform().localPosition = kCounterEnd;
      target->endpos = end;
    }
    // The hub's own start-up has run; each test places the burst itself.
    hub->CurrencyAnim = {BurstTemplate()};
  }

  // Two nested builders: the outer one makes the burst object, and the inner one is handed to
  // CoinsAnim as the recipe for a single coin of the pool.
  static Template BurstTemplate() {
    return {"CoinsBurst", [](GameObject& root) {
              auto& burst = root.AddComponent<CoinsAnim>();
              burst.coinObject = {"Coin", [](GameObject& coin) {
                                    coin.transform().localPosition = {0, 0, kCoinDepth};
                                    coin.AddComponent<platform::Image>().sprite = "coin";
                                  }};
            }};
  }

  // Dereferences the object kept by Init, so Init has to run first.
  CoinsAnim& Burst() { return *Fly()._obj->GetComponent<CoinsAnim>(); }

  int InFlight() {
    const auto& pool = Burst().coinsParams;
    return static_cast<int>(
        std::count_if(pool.begin(), pool.end(), [](const auto& c) { return c.used; }));
  }

  // Steps at 60 frames a second until the burst has landed (at most 20 s),
  // checking that no coin in flight is ever left within 0.01 of the counter.
  void FlyUntilAllArrive() {
    CoinsAnim& burst = Burst();
    // The limit of 1200 frames turns a coin that never lands into a failed check instead of an
    // endless loop.
    for (int frame = 0; burst.isAnim && frame < 60 * 20; ++frame) {
      Run(1, 1.0f / 60.0f);
      for (const auto& coin : burst.coinsParams) {
        if (coin.used) {
          EXPECT_GE(FlatDistance(coin.gObject->transform().position(), kCounterEnd), 0.01f);
        }
      }
    }
    EXPECT_FALSE(burst.isAnim);
    EXPECT_FALSE(burst.enabled()) << "the per-frame update ends with the last coin";
  }

  Controller* hub = nullptr;
  CoinsAnimTarget* target = nullptr;
};

TEST_F(FlyScene, InitPlacesEveryCurrencyTemplateUnderTheUiRootAndKeepsTheLast) {
  // The first template has no builder at all and must still be placed; the burst comes second
  // because the controller keeps the last one.
  hub->CurrencyAnim = {{"First", nullptr}, BurstTemplate()};
  // Set to something other than zero so that the reset by Init is visible.
  Fly().canvasPos = {7, 7, 7};
  Fly().Init();
  const auto& placed = hub->UIRoot->children();
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0]->name(), "First");
  EXPECT_EQ(placed[1]->name(), "CoinsBurst");
  for (const GameObject* made : placed) EXPECT_EQ(made->transform().localPosition, kBurstPlace);
  EXPECT_EQ(Fly()._obj.get(), placed[1]);
  EXPECT_EQ(Fly().canvasPos, glm::vec3(0.0f));
}

TEST_F(FlyScene, PoolIsBuiltOnceWithIdleCoinsHiddenAtTheCoinsDepth) {
  Fly().Init();
  // The burst's first frame builds the pool.
  Run(1);
  CoinsAnim& burst = Burst();
  ASSERT_TRUE(burst.IsInit);
  ASSERT_EQ(burst.coinsParams.size(), 50u);
  EXPECT_FALSE(burst.enabled()) << "no per-frame work while nothing flies";
  // The hidden depth is the burst's own z plus the coin image's z, 4.66 + 2 = 6.66, and each coin
  // must remember the same value as startZ.
  const glm::vec3 hide{189.265f, 335.352f, kBurstPlace.z + kCoinDepth};
  for (int i = 0; i < 50; ++i) {
    const auto& coin = burst.coinsParams[static_cast<std::size_t>(i)];
    EXPECT_EQ(coin.ID, i);
    EXPECT_EQ(coin.gObject->parent(), &burst.gameObject());
    EXPECT_FALSE(coin.gObject->activeSelf());
    EXPECT_FALSE(coin.used);
    EXPECT_NEAR(glm::distance(coin.gObject->transform().position(), hide), 0.0f, 1e-4f);
    EXPECT_NEAR(coin.startZ, hide.z, 1e-5f);
  }
  // Two bursts of 25 use up all 50 coins, so a child count still at 50 shows that coins are reused
  // and not created.
  Fly().ShowCoinsAnim({0, 0, 0}, 100);
  Fly().ShowCoinsAnim({0, 0, 0}, 100);
  EXPECT_EQ(burst.gameObject().children().size(), 50u) << "a burst creates nothing";
}

TEST_F(FlyScene, CounterShakesOnlyWithAShakeSet) {
  // With no shake assigned the call must simply do nothing. Adding the component is not enough
  // either: the target shakes only once shakeAnim refers to it.
  target->StartShake();
  Shake& shake = target->gameObject().AddComponent<Shake>();
  target->StartShake();
  EXPECT_FALSE(shake.isAnim()) << "not bound yet";
  target->shakeAnim = shake;
  target->StartShake();
  EXPECT_TRUE(shake.isAnim());
}

// An amount to ask for and the number of coins expected to fly for it.
struct AmountCase {
  int coinsAdded;
  int coins;
};

void PrintTo(const AmountCase& c, std::ostream* os) {
  *os << c.coinsAdded << " coins added";
}

class BurstSize : public FlyScene, public testing::WithParamInterface<AmountCase> {};

TEST_P(BurstSize, EveryPositiveAmountFliesTheLargestBurst) {
  Fly().Init();
  // Asked for before the burst object's first frame: the pool is built then.
  Fly().ShowCoinsAnim({1, 2, 99}, GetParam().coinsAdded);
  // The burst size is fixed by range and does not grow with the amount, while flyCount keeps the
  // amount exactly as passed, even -5.
  EXPECT_EQ(Burst().currentAnimsCount, GetParam().coins);
  EXPECT_EQ(InFlight(), GetParam().coins);
  EXPECT_TRUE(Burst().isAnim);
  EXPECT_TRUE(Burst().enabled());
  EXPECT_EQ(Fly().flyCount, GetParam().coinsAdded);
}

INSTANTIATE_TEST_SUITE_P(Amounts, BurstSize,
                         testing::Values(AmountCase{100, 25}, AmountCase{500, 25},
                                         AmountCase{1, 25}, AmountCase{0, 25},
                                         // Below the fixed range: the smallest burst.
                                         AmountCase{-5, 1}),
                         testing_support::PrintedName());

TEST_F(FlyScene, BurstsShareThePoolUntilItRunsOut) {
  Fly().Init();
  Fly().ShowCoinsAnim({0, 0, 0}, 100);
  // Two frames are too few for the first burst to land, so its 25 coins are still taken when the
  // second is asked for.
  Run(2);
  Fly().ShowCoinsAnim({0, 0, 0}, 100);
  EXPECT_EQ(InFlight(), 50) << "the second burst takes the idle half";
  Fly().ShowCoinsAnim({0, 0, 0}, 100);
  EXPECT_EQ(InFlight(), 50) << "nothing left for a third";
  // This is the size of one burst, not the number in flight, which is 50 at this point.
  EXPECT_EQ(Burst().currentAnimsCount, 25);
}

TEST_F(FlyScene, CoinsHeadOffAtRandomCurveInAndVanishAtTheCounter) {
  Fly().Init();
  Run(1);
  const glm::vec3 start{-3, -6, 0};
  Fly().ShowCoinsAnim(start, 100);
  CoinsAnim& burst = Burst();
  const float depth = burst.hidePos.z;
  // The coins are remembered here because the used flag is cleared on landing and would no longer
  // tell which ones flew.
  std::vector<Ref<GameObject>> flying;
  for (const auto& coin : burst.coinsParams) {
    if (!coin.used) continue;
    flying.push_back(coin.gObject);
    // Only x and y of the requested start count; z is replaced by the pool's depth.
    EXPECT_EQ(coin.gObject->transform().position(), glm::vec3(start.x, start.y, depth));
    const float scale = coin.gObject->transform().localScale.x;
    EXPECT_GE(scale, 0.2f);
    EXPECT_LE(scale, 0.5f);
  }
  ASSERT_EQ(flying.size(), 25u);

  const float dt = 1.0f / 60.0f;
  Run(1, dt);
  const glm::vec3 straight = glm::normalize(kCounterEnd - start);
  int offLine = 0;
  for (const auto& coin : flying) {
    const glm::vec3 step = coin->transform().position() - glm::vec3(start.x, start.y, depth);
    EXPECT_EQ(step.z, 0.0f) << "coins stay in the screen plane";
    // Five units a second at first, within the random factor of 1 +- 0.25.
    EXPECT_GE(glm::length(step), 0.75f * 5.0f * dt * 0.999f);
    // The bounds come to about 0.062 and 0.106 units for this one frame. Using 5.1 instead of 5
    // leaves a little room above the first speed.
    EXPECT_LE(glm::length(step), 1.25f * 5.1f * dt);
    // A dot product below 0.7 means more than about 45 degrees off the direct line. Evenly spread
    // headings would put some 19 of 25 coins there, so asking for 10 leaves a wide margin for
    // chance.
    offLine += glm::dot(glm::normalize(step), straight) < 0.7f;
  }
  EXPECT_GE(offLine, 10) << "first headings are random";

  FlyUntilAllArrive();
  // Landing returns a coin to its idle state, inactive and back at the hiding place, ready for the
  // next burst.
  for (const auto& coin : flying) {
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_NEAR(glm::distance(coin->transform().position(), burst.hidePos), 0.0f, 1e-4f);
  }
}

// Enough coins that one falling into circling the counter would show.
TEST_F(FlyScene, EveryCoinOfManyBurstsArrives) {
  Fly().Init();
  Run(1);
  // The starts lie on different sides of the counter, and one, at (3.2, 4.1), is only about 0.22
  // from it, where a coin has little room to turn.
  const glm::vec3 starts[] = {{-3, -6, 0}, {4, -2, 0}, {3.2f, 4.1f, 0}, {-8, 9, 0},
                              {0, 0, 0},   {6, 3, 0},  {-1, 5, 0},      {2, -9, 0}};
  // Each round launches two bursts from neighbouring starts, so four rounds use all eight and send
  // the full pool of 50 each time, 200 flights in total.
  for (int round = 0; round < 4; ++round) {
    Fly().ShowCoinsAnim(starts[2 * round], 100);
    Fly().ShowCoinsAnim(starts[2 * round + 1], 100);
    ASSERT_EQ(InFlight(), 50);
    FlyUntilAllArrive();
    ASSERT_EQ(InFlight(), 0) << "round " << round;
  }
}

}  // namespace

namespace {

constexpr glm::vec3 kEndPoint{10.0f, 20.0f, 0.0f};

// A world with its five coin anchors, the "CoinsEndPoint" they fly to and the
// popup template with its text, counting the popups that report landing.
class CoinPopups : public FlyScene {
 protected:
  // The template is registered under the controller's own path constant, and the end point gets
  // the name the controller looks up, so both must be in place before a popup is asked for.
  CoinPopups() {
    GameObject& world = scene->CreateObject("World_1");
    for (std::size_t i = 0; i < anchors.size(); ++i) {
      GameObject& anchor = scene->CreateObject("CoineRoot" + std::to_string(i), &world);
      // Spaces the anchors two units apart around the centre: x is -4, -2, 0, 2 and 4 for five of
      // them.
      anchor.transform().localPosition = {static_cast<float>(i) * 2.0f - 4.0f, -5.0f, 1.0f};
      anchors[i] = anchor;
    }
    scene->CreateObject("CoinsEndPoint").transform().localPosition = kEndPoint;
    platform::Resources::AddTemplate(FlyAniController::kCoinsUpItemPath, PopupTemplate());
  }

  // The completion callback captures the fixture, so each popup that finishes its flight raises
  // the shared landed count.
  Template PopupTemplate() {
    return {"CoinsUpItem", [this](GameObject& root) {
              root.AddComponent<platform::TextMesh>();
              root.AddComponent<MoveUI>().OnComplete = {[this] { ++landed; }};
            }};
  }

  // Searches the scene anew on each call, so popups that have been removed drop out of the result.
  std::vector<MoveUI*> Popups() const { return scene->FindObjectsOfType<MoveUI>(); }

  CoinAnchors anchors;
  int landed = 0;
};

TEST_F(CoinPopups, FourAtOnceEachWaitAtAnAnchorThenFlyShrinkFadeAndGo) {
  for (int i = 0; i < 4; ++i) Fly().ShowCoinsUpAnim("x2", anchors);
  const std::vector<MoveUI*> popups = Popups();
  ASSERT_EQ(popups.size(), 4u);
  // Position and delay are copied while the popup still waits, because its components are gone
  // after the flight. The Ref can still be tested then and turns false once the object is removed.
  struct Watched {
    Ref<GameObject> object;
    glm::vec3 anchor;
    float delay;
  };
  std::vector<Watched> watched;
  for (MoveUI* popup : popups) {
    GameObject& object = popup->gameObject();
    // The parent must be one of the anchors, but two popups may share the same one.
    ASSERT_NE(std::find(anchors.begin(), anchors.end(), Ref<GameObject>(object.parent())),
              anchors.end());
    EXPECT_EQ(object.transform().localPosition, glm::vec3(0.0f));
    EXPECT_EQ(object.GetComponent<platform::TextMesh>()->text, "x2");
    EXPECT_EQ(popup->Speed, 1.0f);
    EXPECT_EQ(popup->EndPosition->name(), "CoinsEndPoint");
    watched.push_back({object, object.transform().position(), popup->DelayPlay});
  }

  const float dt = 0.01f;
  // 150 frames of 0.01 make 1.5 seconds, enough for the longest delay of 0.4 plus a flight of one
  // second.
  for (int frame = 1; frame <= 150; ++frame) {
    Run(1, dt);
    const float t = static_cast<float>(frame) * dt;
    for (const Watched& w : watched) {
      const float flown = t - w.delay;
      // Frames within 0.015 seconds of take-off or landing are not judged, since rounding may
      // shift either by a frame. With a delay of 0.2 the popup must wait up to 0.18, fly from 0.22
      // to 1.18 and be gone from 1.22.
      if (flown < -0.015f) {
        ASSERT_TRUE(w.object);
        EXPECT_EQ(w.object->transform().position(), w.anchor) << "still waiting at " << t;
      } else if (flown > 0.015f && flown < 0.985f) {
        ASSERT_TRUE(w.object) << "still flying at " << t;
        const auto& placed = w.object->transform();
        EXPECT_LT(glm::distance(placed.position(), kEndPoint), glm::distance(w.anchor, kEndPoint));
        EXPECT_LT(placed.localScale.x, 1.0f);
        EXPECT_GT(placed.localScale.x, 0.4f);
        // One second of flight covers only a fifth of a five-second fade, so alpha drops below 1
        // but stays well above half.
        const float alpha = w.object->GetComponent<platform::TextMesh>()->color.a;
        EXPECT_LT(alpha, 1.0f);
        EXPECT_GT(alpha, 0.5f) << "the fade runs over five seconds";
      } else if (flown > 1.015f) {
        EXPECT_FALSE(w.object) << "removed after its flight, at " << t;
      }
    }
  }
  EXPECT_EQ(landed, 4);
}

TEST_F(CoinPopups, SpreadOverAllFiveAnchorsWithDelaysOfOneToFourTenths) {
  std::set<const GameObject*> used;
  std::set<int> delays;
  // With even odds, the chance that 200 popups all miss a given one of five anchors is 0.8 to the
  // power 200, about 4e-20, so a missing anchor points to the selection and not to luck.
  for (int i = 0; i < 200; ++i) Fly().ShowCoinsUpAnim("x2", anchors);
  for (MoveUI* popup : Popups()) {
    used.insert(popup->gameObject().parent());
    // Adding 0.5 before the cast rounds to the nearest tenth. The next check makes sure this hides
    // nothing, since 0.34 would otherwise count as 3.
    delays.insert(static_cast<int>(popup->DelayPlay * 10.0f + 0.5f));
    EXPECT_NEAR(popup->DelayPlay * 10.0f, std::round(popup->DelayPlay * 10.0f), 1e-5f);
  }
  std::set<const GameObject*> all;
  for (const auto& anchor : anchors) all.insert(anchor.get());
  EXPECT_EQ(used, all);
  EXPECT_EQ(delays, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(CoinPopups, LandsOnTheEndPointItWasGiven) {
  Fly().ShowCoinsUpAnim("+5", anchors);
  ASSERT_EQ(Popups().size(), 1u);
  GameObject& popup = Popups().front()->gameObject();
  const float delay = Popups().front()->DelayPlay;
  // Stops about two frames before landing: a delay of 0.3 gives roughly 128 frames, or 1.28 of 1.3
  // seconds. The popup still exists there and can be measured; the five frames below then carry it
  // past the end.
  Run(static_cast<int>((delay + 1.0f) / 0.01f) - 2, 0.01f);
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_LT(glm::distance(popup.transform().position(), kEndPoint), 0.05f);
  EXPECT_NEAR(popup.transform().localScale.x, 0.4f, 0.01f);
  Run(5, 0.01f);
  EXPECT_TRUE(Popups().empty());
  EXPECT_EQ(landed, 1);
}

// The shortest distance from `point` to the segment from `a` to `b`.
float DistanceToSegment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
  // Projects the point onto the line as a fraction of the segment and clamps it, so points beyond
  // an end are measured to that end. The two ends must differ, or the division is by zero.
  const float t = glm::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
  return glm::distance(point, a + t * (b - a));
}

TEST_F(CoinPopups, FlyInAnArcBowedAwayFromTheEndPoint) {
  Fly().ShowCoinsUpAnim("+5", anchors);
  ASSERT_EQ(Popups().size(), 1u);
  GameObject& popup = Popups().front()->gameObject();
  const float delay = Popups().front()->DelayPlay;
  const glm::vec3 start = popup.transform().position();
  float farthest = 0.0f;
  float bowX = 0.0f;
  // Ends at nine tenths of the flight, so the reference to the popup stays valid throughout the
  // loop.
  for (int frame = 0; frame < static_cast<int>((delay + 0.9f) / 0.01f); ++frame) {
    Run(1, 0.01f);
    const glm::vec3 at = popup.transform().position();
    const float off = DistanceToSegment(at, start, kEndPoint);
    if (off > farthest) {
      farthest = off;
      // The sideways offset from the straight line at the same height. From (-4, -5) to (10, 20),
      // height 7.5 is half way and the line is at x = 3, so a popup at x = 1 gives -2, a bow to
      // the left.
      bowX = at.x - glm::mix(start.x, kEndPoint.x,
                             glm::clamp((at.y - start.y) / (kEndPoint.y - start.y), 0.0f, 1.0f));
    }
  }
  EXPECT_GT(farthest, 0.1f * glm::distance(start, kEndPoint)) << "not a straight line";
  // Here the anchors lie between -4 and 4, all left of the end point at 10, so a bow away from it
  // means a negative offset.
  if (start.x < kEndPoint.x) {
    EXPECT_LT(bowX, 0.0f) << "bowed away from the end point's side";
  } else {
    EXPECT_GT(bowX, 0.0f) << "bowed away from the end point's side";
  }
}

// The coin counter is an element of a screen overlay, whose world units are
// pixels: a popup in the city flies to where the counter shows, at its depth.
TEST_F(CoinPopups, FromTheCityFliesToWhereAnOverlayEndPointShows) {
  // Renaming takes the fixture's end point out of the lookup by name, leaving the one under the
  // canvas as the only match.
  scene->Find("CoinsEndPoint")->setName("Elsewhere");
  GameObject& eye = scene->CreateObject("Eye");
  // The camera stands at z = -20 and the anchors at z = 1, which gives the depth of 21 expected at
  // the end.
  eye.transform().localPosition = {0.0f, -5.0f, -20.0f};
  const auto& camera = eye.AddComponent<platform::Camera>();
  GameObject& ui = scene->CreateObject("UI");
  ui.AddComponent<platform::Canvas>();
  GameObject& end = scene->CreateObject("CoinsEndPoint", &ui);
  end.transform().localPosition = {100.0f, 600.0f, 0.0f};
  Run(1);
  // Already in pixels, so it can be compared directly with the x and y of WorldToScreenPoint.
  const glm::vec3 counter = end.transform().position();

  Fly().ShowCoinsUpAnim("x2", anchors);
  ASSERT_EQ(Popups().size(), 1u);
  GameObject& popup = Popups().front()->gameObject();
  const float delay = Popups().front()->DelayPlay;
  Run(static_cast<int>((delay + 1.0f) / 0.01f) - 2, 0.01f);
  ASSERT_EQ(Popups().size(), 1u);
  const glm::vec3 seen = camera.WorldToScreenPoint(popup.transform().position());
  // Two pixels of tolerance, because the popup is measured about two frames before it lands.
  EXPECT_NEAR(seen.x, counter.x, 2.0f);
  EXPECT_NEAR(seen.y, counter.y, 2.0f);
  EXPECT_NEAR(seen.z, 21.0f, 0.01f) << "at the depth of its anchor";
}

TEST_F(CoinPopups, WithoutTheEndPointOrTemplateNothingIsShown) {
  // Each half removes a single requirement and expects the newest log line to name it: first the
  // end point, then the template's path.
  scene->Find("CoinsEndPoint")->setName("Elsewhere");
  Fly().ShowCoinsUpAnim("x2", anchors);
  EXPECT_TRUE(Popups().empty());
  ASSERT_FALSE(platform::Log::Lines().empty());
  EXPECT_NE(platform::Log::Lines().back().text.find("CoinsEndPoint"), std::string::npos);

  scene->Find("Elsewhere")->setName("CoinsEndPoint");
  // An empty template under the same path plays the missing one. The end point has its name back
  // by now, so it cannot be the cause.
  platform::Resources::AddTemplate(FlyAniController::kCoinsUpItemPath, {});
  Fly().ShowCoinsUpAnim("x2", anchors);
  EXPECT_TRUE(Popups().empty());
  EXPECT_NE(platform::Log::Lines().back().text.find("CoinsAnim/CoinsUpItem"), std::string::npos);
}

TEST_F(CoinPopups, EmptyAnchorSlotsShowNothing) {
  // Braces leave every slot empty, and twenty calls let the random choice fall on several of them.
  const CoinAnchors unset{};
  for (int i = 0; i < 20; ++i) Fly().ShowCoinsUpAnim("x2", unset);
  EXPECT_TRUE(Popups().empty());
}

}  // namespace
