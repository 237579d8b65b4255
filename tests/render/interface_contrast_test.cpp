#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/GarbageContent.h"
#include "content/PlayerScene.h"
#include "content/WorldLooks.h"
#include "core/CoinsController.h"
#include "core/StoreKeys.h"
#include "platform/device/Screen.h"
#include "platform/fx/Look.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoints.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UiHitTest.h"
#include "render/PartRecords.h"
#include "services/ScenesController.h"
#include "support/Fresh.h"
#include "support/InterfaceScreens.h"
#include "ui/MainPanel.h"

namespace {

using platform::Color;
using platform::GameObject;

using testing_support::OnScreen;
using testing_support::PathOf;
using testing_support::PopupNames;

// Text at least this many canvas units high counts as large, which needs
// less contrast: 24 pixels on the 540-pixel-wide screen, 18 points.
constexpr int kLargeFontSize = 48;
constexpr float kBodyContrast = 4.5f;
constexpr float kLargeContrast = 3.0f;

// The relative luminance of an sRGB colour.
float Luminance(const Color& color) {
  const auto linear = [](float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float Contrast(const Color& a, const Color& b) {
  const float la = Luminance(a);
  const float lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(const Color& top, const Color& below) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {top.r * a + below.r * (1.0f - a), top.g * a + below.g * (1.0f - a),
          top.b * a + below.b * (1.0f - a), 1.0f};
}

// An image as the window draws it: its colour times a button's tint, grey
// for a material other than its own.
Color Drawn(const platform::Image& image) {
  Color color = image.color;
  if (const auto* button = image.gameObject().GetComponent<platform::Button>()) {
    color *= button->shownColor();
  }
  return image.material.empty() ? color : render::Greyed(color);
}

std::string Rgb(const Color& color) {
  return "(" + std::to_string(color.r).substr(0, 4) + ", " + std::to_string(color.g).substr(0, 4) +
         ", " + std::to_string(color.b).substr(0, 4) + ")";
}

// A world shown, with no coins (every price out of reach, its button grey)
// or with plenty.
struct Shown {
  WorldId world;
  bool rich;
  bool levelUpReady = false;  // the level-up bar full, its claim button lit
};

class InterfaceContrast : public testing_support::Fresh, public testing::WithParamInterface<Shown> {
 protected:
  void SetUp() override {
    platform::Screen::SetSize(540, 960);
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    content::BuildPlayerScene(*scene);
    Run(10, 0.1f);
    ScenesController::Instance()->ChangeScenarios(GetParam().world);
    if (GetParam().rich) CoinsController::Instance().Coins(1e15f);
    if (GetParam().levelUpReady) platform::PlayerPrefs::SetFloat(StoreKeys::Percent, 1e15f);
    Run(10, 0.1f);
    if (GetParam().levelUpReady) {
      ASSERT_TRUE(MainPanel::Instance()->LvUpButton->interactable);
    }
  }

  void Show(const std::string& popup) {
    testing_support::ShowOnlyPopup(*scene, popup);
    Run(20, 0.1f);
    testing_support::ShowOffers(*scene);
  }

  // What can lie behind the interface: the shown world's colours.
  static std::vector<Color> Backdrops(WorldId world) {
    for (const content::WorldLook& look : content::WorldLooks()) {
      if (look.world == world) {
        return {look.road, look.pavement, look.ground, look.house, look.foliage};
      }
    }
    return {};
  }
};

// The weakest contrast of each label's text with what is drawn under its
// middle, over any of the world's colours that a see-through panel shows.
TEST_P(InterfaceContrast, EveryLabelReadsAgainstWhatIsUnderItWithEachPopupOpen) {
  for (const std::string& popup : PopupNames()) {
    Show(popup);
    struct Placed {
      GameObject* element;
      testing_support::ScreenBox box;
    };
    std::vector<Placed> drawn;
    for (const platform::Canvas* canvas : platform::CanvasesInDrawOrder(*scene)) {
      for (GameObject* element : platform::ElementsInDrawOrder(*canvas)) {
        if (const auto* rect = element->GetComponent<platform::RectTransform>()) {
          drawn.push_back({element, OnScreen(*rect)});
        }
      }
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const auto* label = drawn[i].element->GetComponent<platform::Text>();
      if (!label || label->text.empty() || label->color.a <= 0.0f) continue;
      const glm::vec2 middle = drawn[i].box.middle();
      // A cover drawn over it (a locked world's) hides it: nothing to read.
      const bool covered = std::any_of(
          drawn.begin() + static_cast<std::ptrdiff_t>(i) + 1, drawn.end(), [&](const auto& later) {
            const auto* image = later.element->template GetComponent<platform::Image>();
            return image && image->fillAmount() >= 1.0f && Drawn(*image).a >= 1.0f &&
                   later.box.Contains(drawn[i].box.low) && later.box.Contains(drawn[i].box.high);
          });
      if (covered) continue;
      float weakest = 1e9f;
      Color weakestUnder{0.0f};
      for (const Color& world : Backdrops(GetParam().world)) {
        Color under = world;
        for (std::size_t j = 0; j < i; ++j) {
          const auto* image = drawn[j].element->GetComponent<platform::Image>();
          if (!image || image->fillAmount() <= 0.0f || !drawn[j].box.Contains(middle)) continue;
          under = Over(Drawn(*image), under);
        }
        const float contrast = Contrast(Over(label->color, under), under);
        if (contrast < weakest) {
          weakest = contrast;
          weakestUnder = under;
        }
      }
      const float needed = label->fontSize >= kLargeFontSize ? kLargeContrast : kBodyContrast;
      EXPECT_GE(weakest, needed) << PathOf(*drawn[i].element) << " \"" << label->text << "\" in "
                                 << Rgb(label->color) << " on " << Rgb(weakestUnder) << ", popup "
                                 << (popup.empty() ? "none" : popup);
    }
  }
}

// A payout number rises over the road in gold in a dark rim, over
// everything in the world: large text that reads on its rim whatever lies
// behind, and no plate whose copies could stack or linger.
TEST(FloatingNumberContrast, GoldReadsOnItsRimOverEveryWorld) {
  platform::Scene scene;
  GameObject& number = scene.Instantiate(content::FloatingNumber());
  const auto& text = *number.FindChild("Text")->GetComponent<platform::TextMesh>();
  EXPECT_TRUE(text.overWorld);
  EXPECT_EQ(text.outline.a, 1.0f);
  EXPECT_GE(Contrast(text.color, text.outline), kLargeContrast);
  for (const content::WorldLook& look : content::WorldLooks()) {
    for (const Color& ground : {look.road, look.pavement, look.ground}) {
      // Wherever the rim is thin, the gold still meets the ground.
      EXPECT_GE(std::max(Contrast(text.color, ground), Contrast(text.outline, ground)),
                kLargeContrast)
          << "World_" << static_cast<int>(look.world) << " on " << Rgb(ground);
    }
  }
  std::vector<GameObject*> parts{&number};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(parts[i]->GetComponent<platform::Look>(), nullptr)
        << parts[i]->name() << " is a plate";
    for (GameObject* child : parts[i]->children()) parts.push_back(child);
  }
}

std::vector<Shown> AllShown() {
  std::vector<Shown> all;
  for (const WorldId world :
       {WorldId::World_1, WorldId::World_2, WorldId::World_3, WorldId::World_4}) {
    all.push_back({world, false});
    all.push_back({world, true});
  }
  all.push_back({WorldId::World_1, false, true});
  all.push_back({WorldId::World_4, true, true});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Worlds, InterfaceContrast, testing::ValuesIn(AllShown()),
                         [](const auto& info) {
                           return "World_" + std::to_string(static_cast<int>(info.param.world)) +
                                  (info.param.rich ? "_rich" : "_poor") +
                                  (info.param.levelUpReady ? "_level_up" : "");
                         });

}  // namespace
