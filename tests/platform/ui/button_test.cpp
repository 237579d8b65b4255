/*
 * Checks when a button passes a click on to its listeners and which tint it shows. The fixture
 * puts a button under a holder object and records listener calls in a list, so order and count can
 * both be compared. Clicks take effect within the call, without a frame. The shown colour, by
 * contrast, moves towards the tint of the current state as frames run, unless the fade is zero or
 * the button has just appeared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "support/Fresh.h"

namespace {

using platform::Button;
using platform::Color;
using platform::GameObject;

constexpr float kFrame = 0.025f;

class Buttons : public testing_support::Fresh {
 protected:
  // The button is created as a child of holder, so holder must be declared, and thus initialised,
  // first.
  Buttons()
      : holder(scene->CreateObject("popup")),
        button(scene->CreateObject("ok", &holder).AddComponent<Button>()) {
    button.onClick.AddListener([this] { clicks.push_back(1); });
    button.onClick.AddListener([this] { clicks.push_back(2); });
  }

  GameObject& holder;
  Button& button;
  std::vector<int> clicks;
};

TEST_F(Buttons, ClickRunsEveryListenerInOrder) {
  button.Click();
  EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
}

// Each case switches off one of the three conditions for a click and leaves the other two on, so
// each must block the click by itself.
struct BlockedCase {
  const char* name;
  bool interactable;
  bool holderActive;
  bool enabled;
};

class BlockedClick : public Buttons, public testing::WithParamInterface<BlockedCase> {};

TEST_P(BlockedClick, DoesNothing) {
  const BlockedCase c = GetParam();
  button.interactable = c.interactable;
  holder.SetActive(c.holderActive);
  button.setEnabled(c.enabled);
  button.Click();
  EXPECT_TRUE(clicks.empty());
}

// The last argument builds the test names. GoogleTest accepts letters, digits and underscores
// there, so the case names have no spaces.
INSTANTIATE_TEST_SUITE_P(Blocked, BlockedClick,
                         testing::Values(BlockedCase{"NotInteractable", false, true, true},
                                         BlockedCase{"InactiveParent", true, false, true},
                                         BlockedCase{"Disabled", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Buttons, RemovedListenerIsNotCalledEvenDuringTheClickThatRemovesIt) {
  // Captured by reference because the token exists only after the next listener is added, while
  // the listener that removes it must come earlier in the order.
  platform::ClickEvent::Token last = 0;
  button.onClick.AddListener([&] { button.onClick.RemoveListener(last); });
  last = button.onClick.AddListener([this] { clicks.push_back(3); });
  button.Click();
  // The second click runs the removal again with a token that is already gone, which must change
  // nothing.
  button.Click();
  EXPECT_EQ(clicks, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(Buttons, ShownColourFadesToTheNewStateOverTheFadeDuration) {
  Run(1, kFrame);
  const Color normal = button.colors.normalColor;
  const Color disabled = button.colors.disabledColor;
  // An assertion that stops the test, since the blends below take the normal colour as their
  // start.
  ASSERT_EQ(button.shownColor(), normal);
  button.interactable = false;
  std::vector<Color> shown;
  for (int i = 0; i < 5; ++i) {
    Run(1, kFrame);
    shown.push_back(button.shownColor());
  }
  for (int i = 0; i < 4; ++i) {
    // The frames are compared at progress 0.25, 0.5, 0.75 and 1 for a fade of 0.1 s. They are near
    // matches; the fifth frame must be exact.
    const float progress = (i + 1) * kFrame / button.colors.fadeDuration;
    const Color expected = normal + (disabled - normal) * progress;
    for (int channel = 0; channel < 4; ++channel) {
      EXPECT_NEAR(shown[i][channel], expected[channel], 1e-5f) << "frame " << i;
    }
  }
  EXPECT_EQ(shown[4], disabled) << "the fade ends on its target";
}

TEST_F(Buttons, FadeTurnsBackFromWhereItStands) {
  Run(1, kFrame);
  button.interactable = false;
  Run(2, kFrame);
  const Color halfway = button.shownColor();
  button.interactable = true;
  Run(1, kFrame);
  // Turning back starts a new fade of full length from the colour on show, so one frame covers a
  // quarter of the remaining way to normal.
  const Color expected = halfway + (button.colors.normalColor - halfway) * 0.25f;
  for (int channel = 0; channel < 4; ++channel) {
    EXPECT_NEAR(button.shownColor()[channel], expected[channel], 1e-5f);
  }
}

struct TintCase {
  const char* name;
  bool interactable;
  bool pointerOver;
  bool pointerDown;
  // A pointer to a member, so a case names the field and the test reads it from the colours it has
  // just set.
  Color platform::ColorBlock::*tint;
};

class Tints : public Buttons, public testing::WithParamInterface<TintCase> {};

TEST_P(Tints, StateChoosesItsTintAndZeroFadeShowsItAtOnce) {
  const TintCase c = GetParam();
  // The four tints all differ, so a wrong choice shows up, and the zero fade lets a single frame
  // reach the tint.
  button.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0.5f}, 1.0f, 0.0f};
  button.interactable = c.interactable;
  button.pointerOver = c.pointerOver;
  button.pointerDown = c.pointerDown;
  Run(1, kFrame);
  EXPECT_EQ(button.shownColor(), button.colors.*c.tint);
}

// The flags overlap on purpose: pressed wins over highlighted, and disabled wins over both.
INSTANTIATE_TEST_SUITE_P(
    ButtonStates, Tints,
    testing::Values(TintCase{"Normal", true, false, false, &platform::ColorBlock::normalColor},
                    TintCase{"Over", true, true, false, &platform::ColorBlock::highlightedColor},
                    TintCase{"Down", true, true, true, &platform::ColorBlock::pressedColor},
                    TintCase{"Disabled", false, true, true, &platform::ColorBlock::disabledColor}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Buttons, MultiplierScalesTheTintWithinRange) {
  button.colors.normalColor = {0.4f, 0.8f, 0.2f, 1.0f};
  button.colors.colorMultiplier = 2.0f;
  // Each channel is doubled and then capped at 1: 0.8 would become 1.6 and alpha 2. No frame is
  // needed, as this is the target and not the shown colour.
  EXPECT_EQ(button.targetColor(), Color(0.8f, 1.0f, 0.4f, 1.0f));
}

TEST_F(Buttons, ButtonThatAppearsShowsItsTintAtOnce) {
  Run(1, kFrame);
  holder.SetActive(false);
  button.interactable = false;
  holder.SetActive(true);
  // No frame runs after the holder is switched on again, so the tint must be set on activation and
  // not by a fade.
  EXPECT_EQ(button.shownColor(), button.colors.disabledColor);
}

}  // namespace
