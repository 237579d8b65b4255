#include <gtest/gtest.h>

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

namespace {

struct ScreenSize {
  int width;
  int height;
};

constexpr std::array<ScreenSize, 3> kScreens{{{540, 960}, {720, 1280}, {1080, 1920}}};
// None open first: the main panel alone.
const std::vector<std::string> kPopups{
    "",          "UpgradePopup",    "VenueStandsPopUp",  "ChangeScenariosPopup", "SettingPopup",
    "ExitPopup", "NewGarbagePopup", "OfflineRewaedPopup"};

// An element's rectangle on the screen, in pixels from the bottom-left.
struct Box {
  glm::vec2 low{0.0f};
  glm::vec2 high{0.0f};
  glm::vec2 size() const { return high - low; }
  bool Overlaps(const Box& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y &&
           other.low.y < high.y;
  }
};

Box OnScreen(const platform::RectTransform& element) {
  const platform::Canvas* canvas = platform::CanvasOf(element.gameObject());
  const platform::Rect rect = element.rect();
  Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (const glm::vec2 corner :
       {rect.min(), rect.max(), {rect.min().x, rect.max().y}, {rect.max().x, rect.min().y}}) {
    const glm::vec3 world = element.transform().TransformPoint(glm::vec3(corner, 0.0f));
    const glm::vec2 screen(canvas ? platform::CanvasToScreen(*canvas, world) : world);
    box.low = glm::min(box.low, screen);
    box.high = glm::max(box.high, screen);
  }
  return box;
}

std::string Path(const platform::GameObject& object) {
  std::string path = object.name();
  for (const platform::GameObject* up = object.parent(); up; up = up->parent()) {
    path = up->name() + "/" + path;
  }
  return path;
}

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
    platform::GameObject* ui = scene->Find("UIRoot");
    ASSERT_NE(ui, nullptr);
    for (platform::GameObject* child : ui->children()) {
      if (std::ranges::find(kPopups, child->name()) != kPopups.end()) {
        child->SetActive(child->name() == popup);
      }
    }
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
  for (const std::string& popup : kPopups) {
    Show(popup);
    for (platform::GameObject* element : Shown()) {
      const auto* label = element->GetComponent<platform::Text>();
      const auto* rect = element->GetComponent<platform::RectTransform>();
      if (!label || !rect || label->text.empty()) continue;
      const Box box = OnScreen(*rect);
      const float perUnit = box.size().y / rect->rect().size.y;
      const render::FittedText drawn = render::FitLabel(atlas, *label, perUnit);
      EXPECT_TRUE(drawn.whole) << Path(*element) << " \"" << label->text << "\" is cut, popup "
                               << popup;
      EXPECT_LE(drawn.block.size.x, box.size().x + 0.5f) << Path(*element) << ", popup " << popup;
      EXPECT_LE(drawn.block.size.y, box.size().y + 0.5f) << Path(*element) << ", popup " << popup;
    }
  }
}

TEST_P(InterfaceLayout, EveryButtonIsWhollyOnScreenAndNoTwoTappableOnesOverlap) {
  const glm::vec2 screen(GetParam().width, GetParam().height);
  for (const std::string& popup : kPopups) {
    Show(popup);
    std::vector<std::pair<platform::GameObject*, Box>> tappable;
    for (platform::GameObject* element : Shown()) {
      auto* button = element->GetComponent<platform::Button>();
      const auto* rect = element->GetComponent<platform::RectTransform>();
      if (!button || !rect || !button->isActiveAndEnabled()) continue;
      const Box box = OnScreen(*rect);
      EXPECT_GE(box.low.x, -0.5f) << Path(*element) << ", popup " << popup;
      EXPECT_GE(box.low.y, -0.5f) << Path(*element) << ", popup " << popup;
      EXPECT_LE(box.high.x, screen.x + 0.5f) << Path(*element) << ", popup " << popup;
      EXPECT_LE(box.high.y, screen.y + 0.5f) << Path(*element) << ", popup " << popup;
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
            << Path(*tappable[a].first) << " and " << Path(*tappable[b].first) << ", popup "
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
