/*
 * Builds the whole player scene at several screen sizes and checks where its interface ends up,
 * without drawing a picture. SetUp builds and settles the scene, Show opens one popup over it, and
 * Shown lists the elements of its canvases. The tests turn element rects into boxes in screen
 * pixels with OnScreen and measure text with the fixture's glyph atlas. They hold those boxes
 * against the screen's edges, each other, and the road and crew as the world camera sees them. A
 * box holds only for the moment it is taken, so Show or Run comes first.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/CityLayout.h"
#include "content/HeldName.h"
#include "content/PlayerScene.h"
#include "content/UiContent.h"
#include "content/VisualEffectsContent.h"
#include "platform/device/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/tween/PathAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoints.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiHitTest.h"
#include "render/GlyphAtlas.h"
#include "render/PartRecords.h"
#include "render/SdlLibrary.h"
#include "support/Fresh.h"
#include "support/InterfaceScreens.h"

namespace {

struct ScreenSize {
  int width;
  int height;
};

// 540 x 960, 720 x 1280 and 1080 x 1920 share one shape and differ only in pixel count, which
// shows up anything that fails to scale. 432 x 960 and 360 x 800 are both 9:20, and two sizes are
// wider than high.
constexpr std::array<ScreenSize, 8> kScreens{{{540, 960},
                                              {432, 960},
                                              {720, 1280},
                                              {1080, 1920},
                                              {1000, 400},
                                              {390, 844},
                                              {360, 800},
                                              {1280, 800}}};

using testing_support::OnScreen;
using testing_support::PathOf;
using testing_support::PopupNames;
using Box = testing_support::ScreenBox;

class InterfaceLayout : public testing_support::Fresh,
                        public testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    // The size and the resource folder are set before the scene is built, so that whatever reads
    // them while building gets this case's values. The ten steps then give the scene one second to
    // settle.
    platform::Screen::SetSize(GetParam().width, GetParam().height);
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    content::BuildPlayerScene(*scene);
    Run(10, 0.1f);
  }

  // Opens a popup (none for an empty name) over the panel, the others
  // closed, and waits for it to have scaled in.
  void Show(const std::string& popup) {
    testing_support::ShowOnlyPopup(*scene, popup);
    // Two seconds, in steps of 0.1. The offers are shown afterwards, so nothing that happens in
    // these steps can put them away before the test looks.
    Run(20, 0.1f);
    testing_support::ShowOffers(*scene);
  }

  // Goes canvas by canvas in drawing order. The pointers belong to the scene and the list does not
  // follow later changes, so a test that opens several popups fetches it anew after each Show.
  std::vector<platform::GameObject*> Shown() const {
    std::vector<platform::GameObject*> shown;
    for (const platform::Canvas* canvas : platform::CanvasesInDrawOrder(*scene)) {
      for (platform::GameObject* element : platform::ElementsInDrawOrder(*canvas)) {
        shown.push_back(element);
      }
    }
    return shown;
  }

  // Members are built in the order they are declared and destroyed in reverse, so SDL is started
  // before the atlas is made and outlives it. Keep the two in this order.
  render::SdlLibrary sdl{SDL_INIT_EVENTS};
  render::GlyphAtlas atlas{render::DefaultFontFile()};
};

TEST_P(InterfaceLayout, EveryLabelFitsWholeInItsRectWithEachPopupOpen) {
  for (const std::string& popup : PopupNames()) {
    Show(popup);
    for (platform::GameObject* element : Shown()) {
      const auto* label = element->GetComponent<platform::Text>();
      const auto* rect = element->GetComponent<platform::RectTransform>();
      if (!label || !rect || label->text.empty()) continue;
      const Box box = OnScreen(*rect);
      // Screen pixels for one canvas unit: a rect 50 units high that covers 100 pixels gives 2.
      // FitLabel needs it to measure the label at its size on this screen.
      const float perUnit = box.size().y / rect->rect().size.y;
      const render::FittedText drawn = render::FitLabel(atlas, *label, perUnit);
      EXPECT_TRUE(drawn.whole) << PathOf(*element) << " \"" << label->text << "\" is cut, popup "
                               << popup;
      EXPECT_LE(drawn.block.size.x, box.size().x + 0.5f) << PathOf(*element) << ", popup " << popup;
      EXPECT_LE(drawn.block.size.y, box.size().y + 0.5f) << PathOf(*element) << ", popup " << popup;
    }
  }
}

TEST_P(InterfaceLayout, EveryButtonIsWhollyOnScreenAndNoTwoTappableOnesOverlap) {
  const glm::vec2 screen(GetParam().width, GetParam().height);
  for (const std::string& popup : PopupNames()) {
    Show(popup);
    std::vector<std::pair<platform::GameObject*, Box>> tappable;
    for (platform::GameObject* element : Shown()) {
      auto* button = element->GetComponent<platform::Button>();
      const auto* rect = element->GetComponent<platform::RectTransform>();
      if (!button || !rect || !button->isActiveAndEnabled()) continue;
      const Box box = OnScreen(*rect);
      // Half a pixel of slack allows for rounding when a rect touches the screen's edge.
      EXPECT_GE(box.low.x, -0.5f) << PathOf(*element) << ", popup " << popup;
      EXPECT_GE(box.low.y, -0.5f) << PathOf(*element) << ", popup " << popup;
      EXPECT_LE(box.high.x, screen.x + 0.5f) << PathOf(*element) << ", popup " << popup;
      EXPECT_LE(box.high.y, screen.y + 0.5f) << PathOf(*element) << ", popup " << popup;
      // Tappable: a tap on its middle reaches it, not a popup's backdrop.
      if (platform::ButtonAt(*scene, (box.low + box.high) * 0.5f) == button) {
        // A button behind an open popup is left out of the overlap check, since it may well lie
        // under the popup's own buttons. It must still be on the screen, as checked above.
        tappable.emplace_back(element, box);
      }
    }
    if (popup.empty()) {
      EXPECT_GE(tappable.size(), 8u);
    } else {
      EXPECT_GE(tappable.size(), 1u) << popup;
    }
    for (std::size_t a = 0; a < tappable.size(); ++a) {
      for (std::size_t b = a + 1; b < tappable.size(); ++b) {
        EXPECT_FALSE(tappable[a].second.Overlaps(tappable[b].second))
            << PathOf(*tappable[a].first) << " and " << PathOf(*tappable[b].first) << ", popup "
            << popup;
      }
    }
  }
}

// Where the action is: the road takes close to two fifths of the screen's
// height, and no button covers the crew.
TEST_P(InterfaceLayout, TheRoadFillsTwoFifthsAndNoButtonCoversTheCrew) {
  Show("");
  const auto* camera = scene->Find(content::kWorldCameraName)->GetComponent<platform::Camera>();
  const glm::vec3 road(0.0f, 0.0f, content::layout::kTileZ);
  // Half the road's width, so adding it and taking it away gives the far and the near edge. The
  // difference of their screen heights is the road's share: on a screen 960 high it must lie
  // between 336 and 384 pixels.
  const glm::vec3 across(0.0f, 0.0f, content::layout::kRoadWidth / 2.0f);
  const float share =
      (camera->WorldToScreenPoint(road + across).y - camera->WorldToScreenPoint(road - across).y) /
      static_cast<float>(GetParam().height);
  EXPECT_GE(share, 0.35f);
  EXPECT_LE(share, 0.40f);

  platform::GameObject* crew = scene->Find("Character");
  ASSERT_NE(crew, nullptr);
  const glm::vec2 feet(camera->WorldToScreenPoint(crew->transform().position()));
  const glm::vec2 head(
      camera->WorldToScreenPoint(crew->transform().position() + glm::vec3(0.0f, 2.0f, 0.0f)));
  for (platform::GameObject* element : Shown()) {
    const auto* button = element->GetComponent<platform::Button>();
    const auto* rect = element->GetComponent<platform::RectTransform>();
    // Unlike the overlap test, this one counts a disabled button too, as it would hide the crew
    // just the same.
    if (!button || !rect) continue;
    const Box box = OnScreen(*rect);
    EXPECT_FALSE(box.Contains(feet) || box.Contains(head) || box.Contains((feet + head) * 0.5f))
        << PathOf(*element) << " covers the crew";
  }
}

// The buttons, the offers and the countdown leave the road free, the flying
// bonus's whole path keeps clear of the buttons, and a long press names each
// icon button wholly on the screen.
TEST_P(InterfaceLayout, TheRoadAndTheBonusPathAreClearAndIconButtonsNameThemselves) {
  Show("");
  const auto* camera = scene->Find(content::kWorldCameraName)->GetComponent<platform::Camera>();
  const glm::vec3 road(0.0f, 0.0f, content::layout::kTileZ);
  const glm::vec3 across(0.0f, 0.0f, content::layout::kRoadWidth / 2.0f);
  // The road's band across the whole width, kerbs included.
  Box roadBand;
  roadBand.low = {0.0f, camera->WorldToScreenPoint(road - across).y};
  roadBand.high = {static_cast<float>(GetParam().width),
                   camera->WorldToScreenPoint(road + across).y};

  std::vector<platform::Button*> named;
  std::vector<platform::GameObject*> buttons;
  for (platform::GameObject* element : Shown()) {
    if (auto* held = element->GetComponent<content::HeldName>())
      named.push_back(held->button.get());
    // These two need not be buttons and are known only by their object names, so renaming them
    // would drop them from the check unnoticed.
    const bool offerWords = element->name() == "Timer" || element->name() == "Gives";
    if (element->GetComponent<platform::Button>()) buttons.push_back(element);
    if (element->GetComponent<platform::Button>() || offerWords) {
      EXPECT_FALSE(OnScreen(*element->GetComponent<platform::RectTransform>()).Overlaps(roadBand))
          << PathOf(*element) << " covers the road";
    }
  }
  // An exact count, as a missing name would otherwise just shorten the long press loop below and
  // go unseen.
  ASSERT_EQ(named.size(), 4u);

  platform::GameObject* ufo =
      scene->Find(content::kCanvasName)->FindPath("MainPanel/FlyingBonus/UFO");
  ASSERT_NE(ufo, nullptr);
  ufo->SetActive(true);
  ufo->GetComponent<platform::PathAnimation>()->Play();
  const auto& ufoRect = *ufo->GetComponent<platform::RectTransform>();
  // Follows 50 * 0.25 = 12.5 seconds of the flight. ufoRect is a reference, so each step measures
  // the bonus where it is by then.
  for (int step = 0; step < 50; ++step) {
    Run(1, 0.25f);
    const Box bonus = OnScreen(ufoRect);
    for (platform::GameObject* other : buttons) {
      EXPECT_FALSE(bonus.Overlaps(OnScreen(*other->GetComponent<platform::RectTransform>())))
          << "the bonus flies over " << PathOf(*other) << " at " << step * 0.25f << " s";
    }
  }
  ufo->SetActive(false);

  for (platform::Button* button : named) {
    // Held for 0.6 seconds, by which time the tag has to be showing; it is measured while the
    // button is still down.
    button->PressDown();
    Run(6, 0.1f);
    const auto& held = *button->gameObject().GetComponent<content::HeldName>();
    ASSERT_TRUE(held.tag->activeInHierarchy()) << PathOf(button->gameObject());
    const auto& rect = *held.tag->GetComponent<platform::RectTransform>();
    const Box tag = OnScreen(rect);
    EXPECT_GE(tag.low.x, 0.0f) << PathOf(*held.tag);
    EXPECT_LE(tag.high.x, static_cast<float>(GetParam().width)) << PathOf(*held.tag);
    const auto& label = *held.tag->GetComponentInChildren<platform::Text>();
    EXPECT_TRUE(render::FitLabel(atlas, label, tag.size().y / rect.rect().size.y).whole)
        << label.text;
    // Let go over the button: a long press opens nothing.
    button->PressUp(true);
    Run(1, 0.1f);
    EXPECT_FALSE(held.tag->activeInHierarchy()) << PathOf(button->gameObject());
    for (const std::string& popup : PopupNames()) {
      if (popup.empty()) continue;
      EXPECT_FALSE(scene->Find(content::kCanvasName)->FindChild(popup)->activeSelf())
          << popup << " opened from " << PathOf(button->gameObject());
    }
  }
}

// The round markers in a button's corner (a claimable level-up, a new
// decoration or world) leave every letter of its caption in sight.
TEST_P(InterfaceLayout, NoBadgeCoversItsButtonsCaptionOrIcon) {
  std::vector<platform::GameObject*> badges;
  for (platform::GameObject* element : Shown()) {
    // Badges are looked for among a button's children and known by their "dot" sprite. One may be
    // switched off at first, so each is turned on below before it is measured.
    for (platform::GameObject* child : element->children()) {
      const auto* dot = child->GetComponent<platform::Image>();
      if (dot && dot->sprite == "dot" && element->GetComponent<platform::Button>()) {
        badges.push_back(child);
      }
    }
  }
  ASSERT_GE(badges.size(), 3u);
  for (platform::GameObject* badge : badges) {
    badge->SetActive(true);
    platform::GameObject* caption = badge->parent()->FindChild("Label");
    ASSERT_NE(caption, nullptr) << PathOf(*badge);
    // An icon-only button's caption is its icon.
    if (caption->GetComponent<platform::Text>()->text.empty()) caption = caption->FindChild("Icon");
    ASSERT_NE(caption, nullptr) << PathOf(*badge);
    const auto& label = *caption->GetComponent<platform::Text>();
    const auto& rect = *caption->GetComponent<platform::RectTransform>();
    const Box room = OnScreen(rect);
    const render::FittedText drawn =
        render::FitLabel(atlas, label, room.size().y / rect.rect().size.y);
    // Takes only the area of the letters, centred in the caption's rect: a block of 60 x 20 about
    // (100, 50) runs from (70, 40) to (130, 60). A badge may lie on the rect's empty margin.
    Box letters;
    letters.low = room.middle() - drawn.block.size * 0.5f;
    letters.high = room.middle() + drawn.block.size * 0.5f;
    const Box dot = OnScreen(*badge->GetComponent<platform::RectTransform>());
    EXPECT_FALSE(dot.Overlaps(letters)) << PathOf(*badge) << " covers \"" << label.text << "\"";
  }
}

// Makes case names such as 540x960. GoogleTest accepts only letters, digits and underscores there
// and wants each name once, so no size may stand twice in kScreens.
std::string ScreenName(const testing::TestParamInfo<ScreenSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, InterfaceLayout, testing::ValuesIn(kScreens), ScreenName);

}  // namespace
