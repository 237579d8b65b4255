/*
 * Checks how the interface adapts to notched and tall screens: the rules that tell devices apart
 * by model text and screen ratio, the paddings, and what the canvas, background and camera
 * components make of them. A test sets the model and screen size first, because the controller
 * keeps some answers from their first read. The canvas may be built before or after Inits and must
 * end up the same, either by reading the controller when it starts or by hearing its event. The
 * last part checks the conversion of interface rectangles to screen positions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/device/SystemInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "services/SafeAreaCamera.h"
#include "services/SafeAreaCameraHelper.h"
#include "services/SafeAreaCanvas.h"
#include "services/SafeAreaController.h"
#include "services/SafeAreaStretch.h"
#include "support/CaseName.h"
#include "support/Fresh.h"

namespace {

using platform::Camera;
using platform::Canvas;
using platform::CanvasScaler;
using platform::GameObject;
using platform::RectTransform;
using platform::Screen;
using platform::SystemInfo;

SafeAreaController& SafeArea() {
  return SafeAreaController::Instance();
}

// ---- Device rules ----

struct DeviceCase {
  const char* model;
  std::set<std::string> matches;  // the rules that hold; every other one must not
};

void PrintTo(const DeviceCase& c, std::ostream* os) {
  *os << '"' << c.model << '"';
}

// Reads the rules under their method names, so a case can also catch a rule that holds when it
// should not.
std::map<std::string, bool> ReadRules() {
  SafeAreaController& c = SafeArea();
  return {
      {"IsOppoR15", c.IsOppoR15()},
      {"IsVivoX21", c.IsVivoX21()},
      {"IsVivoY85", c.IsVivoY85()},
      {"IsHuaweiP20", c.IsHuaweiP20()},
      {"IsPhoneWithEars", c.IsPhoneWithEars()},
      {"IsIphoneX", c.IsIphoneX()},
      {"IsIphoneXs", c.IsIphoneXs()},
      {"IsIphone8", c.IsIphone8()},
      {"IsIphone8Plus", c.IsIphone8Plus()},
      {"IsIphone7OrIsIphone6P", c.IsIphone7OrIsIphone6P()},
  };
}

class DeviceRules : public testing_support::Fresh,
                    public testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceRules, MatchTheModelText) {
  // Has to come before ReadRules, since a rule that was already read could answer for an earlier
  // model.
  SystemInfo::SetDeviceModel(GetParam().model);
  for (const auto& [rule, holds] : ReadRules()) {
    // A set's count is 1 or 0, so a rule the case does not list is required to be false.
    EXPECT_EQ(holds, GetParam().matches.count(rule) == 1) << rule;
  }
}

// The near misses matter as much as the hits. An Android model needs the maker's name with it, so
// PACM00 alone matches nothing, while for an iPhone one trailing space or a small p is enough to
// fail. IsPhoneWithEars goes with the four Android rules and with none of the iPhones.
INSTANTIATE_TEST_SUITE_P(
    Models, DeviceRules,
    testing::Values(
        // Android model texts match in any case, with words around the model.
        DeviceCase{"OPPO PACM00", {"IsOppoR15", "IsPhoneWithEars"}},
        DeviceCase{"oppo pact00", {"IsOppoR15", "IsPhoneWithEars"}}, DeviceCase{"OPPO R15", {}},
        DeviceCase{"PACM00", {}}, DeviceCase{"vivo X21A", {"IsVivoX21", "IsPhoneWithEars"}},
        DeviceCase{"VIVO Y85A", {"IsVivoY85", "IsPhoneWithEars"}}, DeviceCase{"vivo X20", {}},
        DeviceCase{"HUAWEI P20 Pro", {"IsHuaweiP20", "IsPhoneWithEars"}},
        DeviceCase{"HUAWEI Mate 20", {}},
        // iPhone identifiers match exactly.
        DeviceCase{"iPhone10,3", {"IsIphoneX"}}, DeviceCase{"iPhone10,6", {"IsIphoneX"}},
        DeviceCase{"iPhone11,2", {"IsIphoneX"}}, DeviceCase{"iphone10,3", {}},
        DeviceCase{"iPhone10,3 ", {}}, DeviceCase{"iPhone11,8", {"IsIphoneXs"}},
        DeviceCase{"iPhone11,6", {"IsIphoneXs"}}, DeviceCase{"iPhone11,4", {"IsIphoneXs"}},
        DeviceCase{"iPhone10,1", {"IsIphone8"}}, DeviceCase{"iPhone10,4", {"IsIphone8"}},
        DeviceCase{"iPhone10,2", {"IsIphone8Plus"}}, DeviceCase{"iPhone10,5", {"IsIphone8Plus"}},
        DeviceCase{"iPhone7,1", {"IsIphone7OrIsIphone6P"}},
        DeviceCase{"iPhone8,2", {"IsIphone7OrIsIphone6P"}},
        DeviceCase{"iPhone9,2", {"IsIphone7OrIsIphone6P"}},
        DeviceCase{"iPhone9,4", {"IsIphone7OrIsIphone6P"}}, DeviceCase{"iPhone9,3", {}},
        DeviceCase{"citysweep desktop", {}}),
    [](const auto& info) {
      // Googletest wants a distinct name for each case, and two of the models differ just in a
      // trailing space, so that one gets a suffix.
      const std::string model = info.param.model;
      return testing_support::CaseName(model) + (model.ends_with(' ') ? "_and_a_space" : "");
    });

struct ScreenCase {
  int width;
  int height;
  bool wide;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.width << " x " << c.height;
}

class WideScreens : public testing_support::Fresh,
                    public testing::WithParamInterface<ScreenCase> {};

// The ratio is width / height, and the limit itself counts as wide: 1120 / 2000 = 0.56 passes,
// 1080 / 1928 = 0.5602 does not. Wide therefore means tall and narrow here; 1920 x 1080 has a
// ratio of 1.78 and is not wide.
TEST_P(WideScreens, AreThoseAtMostPointFiveSixWideForTheirHeight) {
  Screen::SetSize(GetParam().width, GetParam().height);
  EXPECT_EQ(SafeArea().IsWideDevice(), GetParam().wide)
      << GetParam().width << " x " << GetParam().height;
}

INSTANTIATE_TEST_SUITE_P(Ratios, WideScreens,
                         testing::Values(ScreenCase{1080, 1920, false},  // 9:16 is 0.5625
                                         ScreenCase{1080, 1928, false},  // 0.5602
                                         ScreenCase{1120, 2000, true},   // exactly 0.56
                                         ScreenCase{1080, 1929, true},   // 0.5599
                                         ScreenCase{1080, 2160, true}, ScreenCase{1125, 2436, true},
                                         ScreenCase{1920, 1080, false}),
                         testing_support::PrintedName());

using SafeAreaRules = testing_support::Fresh;

TEST_F(SafeAreaRules, AreKeptOnceReadExceptTheOnesWorkedOutOnEachRead) {
  SystemInfo::SetDeviceModel("vivo X21A");
  Screen::SetSize(1080, 2160);
  ASSERT_TRUE(SafeArea().IsPhoneWithEars());
  ASSERT_TRUE(SafeArea().IsWideDevice());
  ASSERT_FALSE(SafeArea().IsIphone7OrIsIphone6P());

  SystemInfo::SetDeviceModel("iPhone9,2");
  Screen::SetSize(1080, 1920);
  EXPECT_TRUE(SafeArea().IsPhoneWithEars()) << "made of rules that were kept";
  EXPECT_FALSE(SafeArea().IsWideDevice()) << "a window can change its shape";
  // False for the first model and true now, so this rule is worked out on each read, as is the
  // size that depends on it.
  EXPECT_TRUE(SafeArea().IsIphone7OrIsIphone6P());
  EXPECT_EQ(SafeArea().Iphone7OrIsIphone6PAdapter(), glm::vec2(1242, 2208));
  SystemInfo::SetDeviceModel("iPhone9,3");
  // A zero size means that the model is not adapted; it is not a size to scale by.
  EXPECT_EQ(SafeArea().Iphone7OrIsIphone6PAdapter(), glm::vec2(0, 0));
}

TEST_F(SafeAreaRules, PaddingsReadTheirDefaultsUntilSet) {
  EXPECT_EQ(SafeArea().iPhoneXHorizontalPadding(), glm::vec2(0, 0));
  EXPECT_EQ(SafeArea().iPhoneXVerticalPadding(), glm::vec2(110, 110));
  EXPECT_EQ(SafeArea().DownScaleMultiplier(), 1.0f);
  // The default is still consulted after the reads above, so a change to it shows at once. It
  // stops counting when a padding is set through the overload that takes a value.
  SafeArea().iPhoneXVerticalDefaultPadding = {90, 80};
  EXPECT_EQ(SafeArea().iPhoneXVerticalPadding(), glm::vec2(90, 80));
  SafeArea().iPhoneXVerticalPadding({1, 2});
  EXPECT_EQ(SafeArea().iPhoneXVerticalPadding(), glm::vec2(1, 2));
}

// ---- Init ----

struct InitCase {
  const char* model;
  bool setsIphoneXValues;
};

void PrintTo(const InitCase& c, std::ostream* os) {
  *os << '"' << c.model << '"';
}

class SafeAreaInit : public testing_support::Fresh, public testing::WithParamInterface<InitCase> {};

TEST_P(SafeAreaInit, SetsTheIphoneXPaddingAndAnnouncesItOnlyOnThatFamily) {
  SystemInfo::SetDeviceModel(GetParam().model);
  // 45 is neither the 60 that Inits writes nor the field's initial value, so a field left alone
  // can be told from one that was rewritten.
  SafeArea().iPhoneVerticalFieldOfView = 45.0f;
  int announced = 0;
  // Subscribed ahead of Inits, because the event is raised during that call and a later listener
  // would miss it.
  SafeArea().SafeAreaInitDoneEvent.Add([&] { ++announced; });
  SafeArea().Inits();
  if (GetParam().setsIphoneXValues) {
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(SafeArea().iPhoneXVerticalPadding(), glm::vec2(130, 40)) << "top 130, bottom 40";
    EXPECT_EQ(SafeArea().iPhoneVerticalFieldOfView, 60.0f);
  } else {
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(SafeArea().iPhoneXVerticalPadding(), glm::vec2(110, 110));
    EXPECT_EQ(SafeArea().iPhoneVerticalFieldOfView, 45.0f);
  }
  EXPECT_EQ(SafeArea().iPhoneXHorizontalPadding(), glm::vec2(0, 0));
}

// Two of these models answer to IsIphoneX and two to IsIphoneXs, and all four get the same values.
// The notched vivo is not among them: it stays with the default padding of 110 and 110 and hears
// no announcement.
INSTANTIATE_TEST_SUITE_P(Models, SafeAreaInit,
                         testing::Values(InitCase{"iPhone10,3", true}, InitCase{"iPhone11,2", true},
                                         InitCase{"iPhone11,8", true}, InitCase{"iPhone11,4", true},
                                         InitCase{"iPhone10,1", false},
                                         InitCase{"vivo X21A", false},
                                         InitCase{"citysweep desktop", false}),
                         testing_support::PrintedName());

// ---- Layout ----

// A 1080 x 1920 reference canvas with a stretched background and a title pinned
// to the top, and a camera with the notch helper, made in one construction so
// that the components see their object complete.
struct Layout {
  CanvasScaler* scaler = nullptr;
  GameObject* canvas = nullptr;
  RectTransform* background = nullptr;
  RectTransform* title = nullptr;
  Camera* camera = nullptr;

  explicit Layout(platform::Scene& scene) {
    platform::Scene::Construction building(scene);
    canvas = &scene.CreateObject("ui");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    scaler = &canvas->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    // A match value of 1 makes the scaler follow the height alone, which is the side that the
    // vertical padding lengthens.
    scaler->matchWidthOrHeight = 1.0f;
    canvas->AddComponent<SafeAreaCanvas>();

    background = &scene.CreateObject("background", canvas).AddComponent<RectTransform>();
    background->gameObject().AddComponent<SafeAreaStretch>();
    title = &scene.CreateObject("title", canvas).AddComponent<RectTransform>();
    // Anchors and pivot all sit at the top centre, so a position of (0, -50) means fifty units
    // below the parent's top edge. Once the title is moved under the inset area, the same numbers
    // place it below the notch.
    title->setAnchorMin({0.5f, 1});
    title->setAnchorMax({0.5f, 1});
    title->setPivot({0.5f, 1});
    title->setAnchoredPosition({0, -50});

    camera = &scene.CreateObject("camera").AddComponent<Camera>();
    // 40 differs from the 60 and the 90 used elsewhere, so a test can see whether the helper
    // changed the camera.
    camera->fieldOfView = 40.0f;
    camera->gameObject().AddComponent<SafeAreaCameraHelper>();
  }

  // Looked up on each call, because the area is made later by the canvas component. Null means
  // that no area was made, which is the right result for devices without insets.
  RectTransform* SafeAreaRect() const {
    GameObject* area = canvas->FindChild(SafeAreaCanvas::kSafeAreaName);
    return area ? area->GetComponent<RectTransform>() : nullptr;
  }
};

struct LayoutCase {
  const char* name;
  const char* model;
  int width;
  int height;
  // Units added to the reference height of 1920: twice the sum of top and bottom padding at a
  // multiplier of 1. The default padding gives 2 * (110 + 110) = 440, and the iPhone X padding
  // gives 2 * (130 + 40) = 340.
  float addedHeight;
  // Insets left, right, top, bottom; none without a "SafeArea".
  std::optional<glm::vec4> insets;
};

// Pairs a device with an order of events. With the canvas first, an iPhone X canvas has to catch
// the announcement from Inits; with Inits first, it has to read the finished values by itself.
struct LayoutRun {
  LayoutCase device;
  bool canvasBeforeInit;
};

void PrintTo(const LayoutRun& r, std::ostream* os) {
  *os << r.device.name << (r.canvasBeforeInit ? ", canvas first" : ", Init first");
}

class SafeAreaLayout : public testing_support::Fresh,
                       public testing::WithParamInterface<LayoutRun> {};

TEST_P(SafeAreaLayout, EndsAsTheDeviceRulesSay) {
  const LayoutCase& device = GetParam().device;
  SystemInfo::SetDeviceModel(device.model);
  Screen::SetSize(device.width, device.height);
  // Optional, so that the layout can be built on either side of the Inits call while the rest of
  // the test stays the same.
  std::optional<Layout> layout;
  if (GetParam().canvasBeforeInit) layout.emplace(*scene);
  SafeArea().Inits();
  if (!layout) layout.emplace(*scene);
  // The checks wait for one frame, so work that components leave to a frame is done whichever
  // order was used.
  Run(1);

  EXPECT_EQ(layout->scaler->referenceResolution, glm::vec2(1080, 1920 + device.addedHeight));
  RectTransform* area = layout->SafeAreaRect();
  auto* stretch = layout->background->gameObject().GetComponent<SafeAreaStretch>();
  auto* cameraHelper = layout->camera->gameObject().GetComponent<SafeAreaCameraHelper>();
  // Without insets the content stays directly under the canvas and both helper components are gone
  // from their objects. The resolution checked above may have grown all the same, as it does on an
  // iPhone X.
  if (!device.insets) {
    EXPECT_EQ(area, nullptr);
    EXPECT_EQ(layout->title->gameObject().parent(), layout->canvas);
    EXPECT_EQ(stretch, nullptr) << "removed off the notched models";
    EXPECT_EQ(cameraHelper, nullptr);
    EXPECT_EQ(layout->camera->fieldOfView, 40.0f);
    return;
  }
  const glm::vec4 inset = *device.insets;
  ASSERT_NE(area, nullptr);
  // offsetMin holds left and bottom, offsetMax right and top, both counted towards the right and
  // upwards. Moving the right and top edges inwards is therefore negative: a top inset of 110
  // gives -110.
  EXPECT_EQ(area->offsetMin(), glm::vec2(inset[0], inset[3]));
  EXPECT_EQ(area->offsetMax(), glm::vec2(-inset[1], -inset[2]));
  // The content moved in with its layout values; the background reaches back out.
  EXPECT_EQ(layout->title->gameObject().parent(), &area->gameObject());
  EXPECT_EQ(layout->title->anchoredPosition(), glm::vec2(0, -50));
  EXPECT_EQ(layout->background->gameObject().parent(), &area->gameObject());
  // The same four numbers with opposite signs cancel the insets of the parent, so the background
  // covers the full canvas again although it stays a child of the inset area.
  EXPECT_EQ(layout->background->offsetMin(), glm::vec2(-inset[0], -inset[3]));
  EXPECT_EQ(layout->background->offsetMax(), glm::vec2(inset[1], inset[2]));
  const glm::vec2 canvasSize = layout->canvas->GetComponent<Canvas>()->size();
  EXPECT_NEAR(layout->background->rect().height(), canvasSize.y, 1e-2f);
  // With the default padding the canvas is 1920 + 440 = 2360 high and the area 2360 - 110 - 110 =
  // 2140.
  EXPECT_NEAR(area->rect().height(), canvasSize.y - inset[2] - inset[3], 1e-2f);
  EXPECT_NE(stretch, nullptr);
  EXPECT_NE(cameraHelper, nullptr);
  EXPECT_EQ(layout->camera->fieldOfView, 90.0f);
}

// The tall desktop screen gets the same 440 as the notched Androids, but no insets: the added
// height depends on the notch or the screen ratio, the inset area on the Android notch alone.
const LayoutCase kLayouts[] = {
    {"NotchedAndroidOrdinaryScreen", "vivo X21A", 1080, 1920, 440, glm::vec4(0, 0, 110, 110)},
    {"NotchedAndroidTallScreen", "OPPO PACM00", 1080, 2280, 440, glm::vec4(0, 0, 110, 110)},
    {"IphoneX", "iPhone10,3", 1125, 2436, 340, std::nullopt},
    {"IphoneXs", "iPhone11,6", 1242, 2688, 340, std::nullopt},
    {"TallScreen", "citysweep desktop", 1080, 2160, 440, std::nullopt},
    {"OrdinaryScreen", "citysweep desktop", 1080, 1920, 0, std::nullopt},
    {"IphoneEightOrdinaryScreen", "iPhone10,1", 750, 1334, 0, std::nullopt},
};

std::vector<LayoutRun> LayoutRuns() {
  std::vector<LayoutRun> runs;
  for (const LayoutCase& device : kLayouts) {
    runs.push_back({device, true});
    runs.push_back({device, false});
  }
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Devices, SafeAreaLayout, testing::ValuesIn(LayoutRuns()),
                         [](const auto& info) {
                           return std::string(info.param.device.name) +
                                  (info.param.canvasBeforeInit ? "_CanvasFirst" : "_InitFirst");
                         });

using SafeAreaCanvasTest = testing_support::Fresh;

TEST_F(SafeAreaCanvasTest, RefreshingAgainKeepsOneSafeAreaAndTheSameResolution) {
  SystemInfo::SetDeviceModel("HUAWEI P20");
  Layout layout(*scene);
  auto* safeAreaCanvas = layout.canvas->GetComponent<SafeAreaCanvas>();
  // The refreshes made by hand and the one at the component's start must not add up. 1920 + 440 =
  // 2360 is one addition; a second one would give 2800.
  safeAreaCanvas->RefreshCanvas();
  safeAreaCanvas->RefreshCanvas();
  Run(1);
  EXPECT_EQ(layout.scaler->referenceResolution, glm::vec2(1080, 2360));
  int safeAreas = 0;
  for (const GameObject* child : layout.canvas->children())
    safeAreas += child->name() == SafeAreaCanvas::kSafeAreaName;
  EXPECT_EQ(safeAreas, 1);
  // The background and the title, moved in once each and not wrapped in a further area.
  EXPECT_EQ(layout.SafeAreaRect()->gameObject().children().size(), 2u);
}

TEST_F(SafeAreaCanvasTest, FindsOnTheCanvasInsideTheSafeAreaAndBesideIt) {
  SystemInfo::SetDeviceModel("HUAWEI P20");
  Layout layout(*scene);
  GameObject& label = scene->CreateObject("label", &layout.title->gameObject());
  // The path works before any area exists. After the refresh the title has a new parent, and the
  // same path must still lead to the same label, so callers need not know which state the canvas
  // is in.
  EXPECT_EQ(SafeAreaCanvas::FindOnCanvas(*layout.canvas, "title/label"), &label);
  layout.canvas->GetComponent<SafeAreaCanvas>()->RefreshCanvas();
  Run(1);
  ASSERT_NE(layout.SafeAreaRect(), nullptr);
  ASSERT_EQ(layout.canvas->FindChild("title"), nullptr) << "the safe area took the title in";
  EXPECT_EQ(SafeAreaCanvas::FindOnCanvas(*layout.canvas, "title/label"), &label);
  // Added to the canvas after the move.
  GameObject& late = scene->CreateObject("late", layout.canvas);
  // No refresh follows its creation, so this object stays directly under the canvas while the
  // title is inside the area. The search has to look in both places.
  EXPECT_EQ(SafeAreaCanvas::FindOnCanvas(*layout.canvas, "late"), &late);
  EXPECT_EQ(SafeAreaCanvas::FindOnCanvas(*layout.canvas, "title/missing"), nullptr);
}

TEST_F(SafeAreaCanvasTest, PaddingsAndMultiplierShapeTheResolutionAndInsets) {
  SystemInfo::SetDeviceModel("vivo Y85");
  // The paddings and the multiplier are set before the layout exists, because the canvas component
  // takes them over when it refreshes. Horizontal pairs are left and right, vertical pairs top and
  // bottom.
  SafeArea().iPhoneXHorizontalPadding({10, 20});
  SafeArea().iPhoneXVerticalPadding({70, 30});
  SafeArea().DownScaleMultiplier(0.5f);
  Layout layout(*scene);
  Run(1);
  // Twice the padding sum times the multiplier: 2 * (10 + 20) * 0.5 = 30 and 2 * (70 + 30) * 0.5 =
  // 100. The insets checked next are the plain paddings, so the multiplier affects the resolution
  // alone.
  EXPECT_EQ(layout.scaler->referenceResolution, glm::vec2(1080 + 30, 1920 + 100));
  EXPECT_EQ(layout.SafeAreaRect()->offsetMin(), glm::vec2(10, 30)) << "left, bottom";
  EXPECT_EQ(layout.SafeAreaRect()->offsetMax(), glm::vec2(-20, -70)) << "right, top";
  EXPECT_EQ(layout.background->offsetMin(), glm::vec2(-10, -30));
  EXPECT_EQ(layout.background->offsetMax(), glm::vec2(20, 70));
}

TEST_F(SafeAreaCanvasTest, FollowsTheInitAnnouncementOnlyOnce) {
  SystemInfo::SetDeviceModel("iPhone10,3");
  Screen::SetSize(1125, 2436);
  Layout layout(*scene);
  SafeArea().Inits();
  // No frame has run yet, so the canvas was refreshed inside Inits by the event: 1920 + 2 * (130 +
  // 40) = 2260.
  ASSERT_EQ(layout.scaler->referenceResolution, glm::vec2(1080, 2260));
  // A doubled multiplier would give another refresh a different height, so an unchanged 2260 shows
  // that the canvas stopped listening after the first announcement.
  SafeArea().DownScaleMultiplier(2.0f);
  SafeArea().SafeAreaInitDoneEvent.Raise();
  EXPECT_EQ(layout.scaler->referenceResolution, glm::vec2(1080, 2260));
}

TEST_F(SafeAreaCanvasTest, DestroyedCanvasNoLongerListens) {
  SystemInfo::SetDeviceModel("iPhone11,8");
  Screen::SetSize(828, 1792);
  {
    Layout layout(*scene);
    // Layout holds plain pointers, so leaving the block removes nothing from the scene; this call
    // is what takes the canvas away.
    scene->Destroy(*layout.canvas);
  }
  Run(1);
  // The subscription has to go along with the component. A handler left behind would be run by the
  // Inits call below on a canvas that no longer exists.
  EXPECT_EQ(SafeArea().SafeAreaInitDoneEvent.size(), 0u);
  SafeArea().Inits();
}

TEST_F(SafeAreaCanvasTest, RemovesItselfFromAnObjectWithoutACanvas) {
  SystemInfo::SetDeviceModel("vivo X21A");
  GameObject& plain = scene->CreateObject("plain");
  // The model is a notched one, so it is the absent Canvas that makes the component leave, and it
  // must do so without first creating a child.
  plain.AddComponent<SafeAreaCanvas>();
  Run(1);
  EXPECT_EQ(plain.GetComponent<SafeAreaCanvas>(), nullptr);
  EXPECT_TRUE(plain.children().empty());
}

TEST_F(SafeAreaCanvasTest, CameraTakesTheControllersFieldOfViewAtCreationAndEachActivation) {
  SystemInfo::SetDeviceModel("citysweep desktop");
  Camera* camera;
  {
    platform::Scene::Construction building(*scene);
    camera = &scene->CreateObject("camera").AddComponent<Camera>();
    camera->fieldOfView = 30.0f;
    camera->gameObject().AddComponent<SafeAreaCamera>();
  }
  // No frame has run: the camera already has its value when the construction block ends. The
  // desktop model shows that this component, unlike the notch helper, does not depend on the
  // device.
  EXPECT_EQ(camera->fieldOfView, 60.0f);
  camera->fieldOfView = 30.0f;
  // Changing the controller's field does not reach the camera by itself. The new value is taken
  // when the object is switched off and on again.
  SafeArea().iPhoneVerticalFieldOfView = 75.0f;
  camera->gameObject().SetActive(false);
  camera->gameObject().SetActive(true);
  EXPECT_EQ(camera->fieldOfView, 75.0f);
}

// ---- Position adapter ----

struct ScreenPosCase {
  const char* model;
  bool isCenter;
  float left;
  float width;
};

void PrintTo(const ScreenPosCase& c, std::ostream* os) {
  *os << '"' << c.model << '"' << (c.isCenter ? ", centre" : ", left edge");
}

class UguiToScreen : public testing_support::Fresh,
                     public testing::WithParamInterface<ScreenPosCase> {
 protected:
  // An orthographic camera showing the 1080 x 1920 screen one unit per pixel,
  // and a 200 x 50 rectangle whose centre is at screen point (500, 700).
  UguiToScreen() {
    camera = &scene->CreateObject("camera").AddComponent<Camera>();
    camera->orthographic = true;
    // The orthographic size is half the visible height, so 960 shows 1920 units. With the camera
    // at the centre, (540, 960), world coordinates and pixels are the same numbers.
    camera->orthographicSize = 960.0f;
    camera->transform().localPosition = {540, 960, -10};
    canvas = &scene->CreateObject("ui").AddComponent<Canvas>();
    rect = &scene->CreateObject("rect").AddComponent<RectTransform>();
    rect->setSizeDelta({200, 50});
    rect->transform().localPosition = {500, 700, 0};
  }
  Camera* camera;
  Canvas* canvas;
  RectTransform* rect;
};

TEST_P(UguiToScreen, GivesTheLeftEdgeOrCentreAndTheSize) {
  SystemInfo::SetDeviceModel(GetParam().model);
  // Start values that no right answer has: a -1 left over would reveal an output that was not
  // written, and the 33 shows that bottom is not touched.
  float left = -1, bottom = 33, width = -1, height = -1;
  ASSERT_TRUE(SafeArea().GetUGUIToScreenPos(camera, *rect, canvas, left, bottom, width, height,
                                            GetParam().isCenter));
  EXPECT_NEAR(left, GetParam().left, 1e-3f);
  EXPECT_NEAR(width, GetParam().width, 1e-3f);
  EXPECT_EQ(bottom, 33.0f) << "left as passed";
}

// The left edge is the centre minus half the width: 500 - 100 = 400. The adapted models scale by
// 1242 / 1080 = 1.15, so 500 becomes 575, 200 becomes 230 and the left edge 460.
INSTANTIATE_TEST_SUITE_P(
    Devices, UguiToScreen,
    testing::Values(ScreenPosCase{"citysweep desktop", false, 400, 200},
                    ScreenPosCase{"citysweep desktop", true, 500, 200},
                    // 1080 x 1920 space scaled to 1242 x 2208: x 575, width 230.
                    ScreenPosCase{"iPhone9,2", false, 575 - 115, 230},
                    ScreenPosCase{"iPhone7,1", true, 575, 230}),
    testing_support::PrintedName());

TEST_F(UguiToScreen, FailsWithoutCameraOrCanvasAndLeavesTheValues) {
  // Four different values, so an output that was cleared or swapped before the failure would show.
  float left = 1, bottom = 2, width = 3, height = 4;
  EXPECT_FALSE(
      SafeArea().GetUGUIToScreenPos(nullptr, *rect, canvas, left, bottom, width, height, false));
  EXPECT_FALSE(
      SafeArea().GetUGUIToScreenPos(camera, *rect, nullptr, left, bottom, width, height, false));
  EXPECT_EQ(glm::vec4(left, bottom, width, height), glm::vec4(1, 2, 3, 4));
}

TEST_F(UguiToScreen, SizeFollowsTheCanvasScaleFactor) {
  canvas->setScaleFactor(2.0f);
  float left = 0, bottom = 0, width = 0, height = 0;
  ASSERT_TRUE(
      SafeArea().GetUGUIToScreenPos(camera, *rect, canvas, left, bottom, width, height, false));
  // The scale factor doubles the size, 200 to 400 and 50 to 100, but leaves the centre at 500, so
  // the left edge moves out to 500 - 200 = 300.
  EXPECT_FLOAT_EQ(width, 400.0f);
  EXPECT_FLOAT_EQ(height, 100.0f);
  EXPECT_FLOAT_EQ(left, 300.0f);
}

TEST_F(SafeAreaRules, PositionAdapterScalesOnlyOnTheAdaptedModels) {
  float left = 540, bottom = 960, width = 1080, height = 480;
  // No model has been set to an adapted one yet, so the four values pass through unchanged and
  // serve as input for the second call.
  SafeArea().GetRealPosition(left, bottom, width, height);
  EXPECT_EQ(glm::vec4(left, bottom, width, height), glm::vec4(540, 960, 1080, 480));

  SystemInfo::SetDeviceModel("iPhone8,2");
  SafeArea().GetRealPosition(left, bottom, width, height);
  // Both axes scale by 1.15, which is 1242 / 1080 as well as 2208 / 1920: 540 becomes 621, 960
  // becomes 1104, 1080 becomes 1242 and 480 becomes 552.
  EXPECT_FLOAT_EQ(left, 621.0f);
  EXPECT_FLOAT_EQ(bottom, 1104.0f);
  EXPECT_FLOAT_EQ(width, 1242.0f);
  EXPECT_FLOAT_EQ(height, 552.0f);
  // The call also leaves each value's share of the adapted screen in the controller: 1242 / 1242 =
  // 1, 552 / 2208 = 0.25, 621 / 1242 = 0.5 and 1104 / 2208 = 0.5.
  EXPECT_FLOAT_EQ(SafeArea().wideProportion, 1.0f);
  EXPECT_FLOAT_EQ(SafeArea().heightProportion, 0.25f);
  EXPECT_FLOAT_EQ(SafeArea().leftProportion, 0.5f);
  EXPECT_FLOAT_EQ(SafeArea().bottomProportion, 0.5f);
}

}  // namespace
