/*
 * Follows a coin balance from CoinsController to the label that shows it. Setting or reading the
 * balance announces it to the listening CoinsText, which counts from the shown value to the new
 * one over a second and, when asked, grows the label and lets it shrink back. Time passes only
 * when a test runs frames, so the tests look at the label between runs. Hidden, text-less and
 * destroyed labels are covered too.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CoinsController.h"
#include "platform/device/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "support/Fresh.h"
#include "ui/CoinsText.h"

namespace {

using platform::GameObject;

// A frame length that adds up exactly: 64 frames are one second.
constexpr float kFrame = 1.0f / 64.0f;
// Differs from a scale of 1, so a pulse that returned to 1 instead of the label's own size would
// be noticed.
constexpr glm::vec3 kRestingScale{2.0f, 2.0f, 2.0f};

CoinsController& Wallet() {
  return CoinsController::Instance();
}

// Reads the balance every frame, as the upgrade buttons do; every read
// announces it to the counter again.
class BalanceReader : public platform::Behaviour {
 public:
  // The returned value is dropped on purpose; the announcement that comes with the read is what
  // matters.
  void Update() override { Wallet().Coins(); }
};

class CoinCounter : public testing_support::Fresh {
 protected:
  // Text is added before CoinsText, which logs an error and removes itself on an object without
  // one. scaleAnim is set while the construction scope is still open.
  CoinsText& MakeLabel(bool pulse) {
    platform::Scene::Construction building(*scene);
    GameObject& object = scene->CreateObject("CoinsLabel");
    object.transform().localScale = kRestingScale;
    object.AddComponent<platform::Text>();
    CoinsText& label = object.AddComponent<CoinsText>();
    label.scaleAnim = pulse;
    return label;
  }

  static std::string Shown(const CoinsText& label) { return label.text->text; }
  static glm::vec3 Scale(const CoinsText& label) { return label.transform().localScale; }
};

TEST_F(CoinCounter, ShowsTheBalanceInTheUnitFormatWhenCreated) {
  Wallet().Coins(250);
  CoinsText& label = MakeLabel(false);
  // Balances are held in thousands: 250 shows as 250.00K and 1500 as 1.50M.
  EXPECT_EQ(Shown(label), "250.00K");
  EXPECT_EQ(label.currentValue, 250.0f);
  EXPECT_EQ(label.defaultScale, kRestingScale);
}

// Runs the same count with the pulse off and on, as the bool parameter says.
class CountToNewBalance : public CoinCounter, public testing::WithParamInterface<bool> {};

TEST_P(CountToNewBalance, CountsOverItsDurationAndPulsesOnlyWhenAsked) {
  const bool pulse = GetParam();
  Wallet().Coins(250);
  CoinsText& label = MakeLabel(pulse);
  Wallet().Coins(1500);
  EXPECT_EQ(Shown(label), "250.00K") << "the count starts with the next frame";

  // Half a second is 32 frames. Out-quad gives 1 - (1 - 0.5)^2 = 0.75, so the label should stand
  // at 250 + 937.5 = 1187.5.
  RunSeconds(0.5f, kFrame);
  // The default easing is out-quad: three quarters of the way at half time.
  EXPECT_FLOAT_EQ(label.currentValue, 250.0f + 1250.0f * 0.75f);
  EXPECT_EQ(Shown(label), CoinsController::GetCoinUnitNumber(label.currentValue));
  if (pulse) {
    EXPECT_GT(Scale(label).x, kRestingScale.x);
    EXPECT_LT(Scale(label).x, kRestingScale.x * 1.5f);
  } else {
    EXPECT_EQ(Scale(label), kRestingScale);
  }

  RunSeconds(0.5f, kFrame);
  // Compared exactly: the count has to land on the balance itself, not on a rounded value near it.
  EXPECT_EQ(label.currentValue, 1500.0f);
  EXPECT_EQ(Shown(label), "1.50M");
  EXPECT_FALSE(label.countTween.IsActive());
  EXPECT_EQ(Scale(label), pulse ? kRestingScale * 1.5f : kRestingScale);

  // Back to rest a quarter of a second later.
  RunSeconds(0.125f, kFrame);
  if (pulse) {
    EXPECT_LT(Scale(label).x, kRestingScale.x * 1.5f);
  }
  // With this second eighth the shrinking is over, and the scale must equal the resting one
  // exactly.
  RunSeconds(0.125f, kFrame);
  EXPECT_EQ(Scale(label), kRestingScale);
  EXPECT_FALSE(label.scaleTween.IsActive());
  EXPECT_EQ(label.currentValue, 1500.0f);
}

INSTANTIATE_TEST_SUITE_P(Pulse, CountToNewBalance, testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST_F(CoinCounter, RepeatedAnnouncementsOfTheSameBalanceDoNotHoldTheCountBack) {
  Wallet().Coins(0);
  CoinsText& label = MakeLabel(true);
  scene->CreateObject("buttons").AddComponent<BalanceReader>();
  Wallet().Coins(800);
  // The reader announces 800 again in each frame. If every announcement restarted the count, it
  // would not have arrived after its one second.
  RunSeconds(1.0f, kFrame);
  EXPECT_EQ(label.currentValue, 800.0f);
  EXPECT_EQ(Shown(label), "800.00K");
  EXPECT_EQ(Scale(label), kRestingScale * 1.5f) << "the pulse grew undisturbed";
  RunSeconds(0.25f, kFrame);
  EXPECT_EQ(Scale(label), kRestingScale);
}

TEST_F(CoinCounter, NewBalanceDuringACountCarriesOnFromTheShownValue) {
  Wallet().Coins(250);
  CoinsText& label = MakeLabel(true);
  Wallet().Coins(1500);
  RunSeconds(0.5f, kFrame);
  const float shown = label.currentValue;
  Wallet().Coins(500);
  // One frame into the new count, out-quad has covered 1 - (63/64)^2, about 0.031, of the way from
  // 1187.5 to 500. That is a drop of about 21, well inside the limit of 100.
  RunSeconds(kFrame, kFrame);
  EXPECT_LT(label.currentValue, shown);
  EXPECT_GT(label.currentValue, shown - 100.0f) << "no jump to either end";
  EXPECT_LT(Scale(label).x, kRestingScale.x * 1.5f);
  // Together with the single frame above this makes one second, so the new count gets a full
  // duration of its own.
  RunSeconds(1.0f - kFrame, kFrame);
  EXPECT_EQ(label.currentValue, 500.0f);
  EXPECT_EQ(Scale(label), kRestingScale * 1.5f);
  RunSeconds(0.25f, kFrame);
  EXPECT_EQ(Scale(label), kRestingScale);
}

TEST_F(CoinCounter, HiddenLabelShowsTheNewBalanceAtOnce) {
  Wallet().Coins(250);
  CoinsText& label = MakeLabel(true);
  Wallet().Coins(1500);
  RunSeconds(0.25f, kFrame);
  // Hidden a quarter of a second into the count towards 1500, so a count is still under way when
  // 700 arrives.
  label.gameObject().SetActive(false);
  Wallet().Coins(700);
  EXPECT_EQ(Shown(label), "700.00K");
  RunSeconds(1.0f, kFrame);
  EXPECT_EQ(Shown(label), "700.00K") << "the earlier count does not finish on its old balance";
  label.gameObject().SetActive(true);
  Wallet().Coins(900);
  RunSeconds(1.0f, kFrame);
  EXPECT_EQ(Shown(label), "900.00K");
}

TEST_F(CoinCounter, LabelWithoutTextLogsAndRemovesItself) {
  GameObject& bare = scene->CreateObject("Bare");
  bare.AddComponent<CoinsText>();
  // The component is gone after this frame, and its listener must be gone with it.
  Run(1);
  EXPECT_EQ(bare.GetComponent<CoinsText>(), nullptr);
  ASSERT_FALSE(platform::Log::Lines().empty());
  EXPECT_EQ(platform::Log::Lines().back().level, platform::LogLevel::Error);
  EXPECT_EQ(platform::Log::Lines().back().text, "Object Bare has no Text component!");
  EXPECT_EQ(Wallet().CoinsCounterChangeEvent().size(), 0u);
  // Announces once more to show that nothing still reaches for the removed component.
  Wallet().Coins(10);
  Run(1);
}

TEST_F(CoinCounter, DestroyedLabelStopsListening) {
  CoinsText& label = MakeLabel(false);
  // Makes sure the label was listening at all; otherwise the zero below would prove nothing.
  ASSERT_GT(Wallet().CoinsCounterChangeEvent().size(), 0u);
  scene->Destroy(label.gameObject());
  Run(1);
  EXPECT_EQ(Wallet().CoinsCounterChangeEvent().size(), 0u);
  Wallet().Coins(10);
}

}  // namespace
