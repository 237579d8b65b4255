#include <gtest/gtest.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/PlayerScene.h"
#include "platform/device/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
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

constexpr std::array<ScreenSize, 3> kScreens{{{540, 960}, {720, 1280}, {1080, 1920}}};
using testing_support::OnScreen;
using testing_support::PathOf;
using testing_support::PopupNames;
using Box = testing_support::ScreenBox;

class InterfaceLayout : public testing_support::Fresh,
                        public testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    platform::Screen::SetSize(GetParam().width, GetParam().height);
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    content::BuildPlayerScene(*scene);
    Run(10, 0.1f);
  }

  // Opens a popup (none for an empty name) over the panel, the others
  // closed, and waits for it to have scaled in.
  void Show(const std::string& popup) {
    testing_support::ShowOnlyPopup(*scene, popup);
    Run(20, 0.1f);
  }

  std::vector<platform::GameObject*> Shown() const {
    std::vector<platform::GameObject*> shown;
    for (const platform::Canvas* canvas : platform::CanvasesInDrawOrder(*scene)) {
      for (platform::GameObject* element : platform::ElementsInDrawOrder(*canvas)) {
        shown.push_back(element);
      }
    }
    return shown;
  }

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
      EXPECT_GE(box.low.x, -0.5f) << PathOf(*element) << ", popup " << popup;
      EXPECT_GE(box.low.y, -0.5f) << PathOf(*element) << ", popup " << popup;
      EXPECT_LE(box.high.x, screen.x + 0.5f) << PathOf(*element) << ", popup " << popup;
      EXPECT_LE(box.high.y, screen.y + 0.5f) << PathOf(*element) << ", popup " << popup;
      // Tappable: a tap on its middle reaches it, not a popup's backdrop.
      if (platform::ButtonAt(*scene, (box.low + box.high) * 0.5f) == button) {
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

std::string ScreenName(const testing::TestParamInfo<ScreenSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, InterfaceLayout, testing::ValuesIn(kScreens), ScreenName);

}  // namespace
