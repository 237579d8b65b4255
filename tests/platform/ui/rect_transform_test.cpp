/*
 * Checks how anchors, pivot, size and offsets turn into a local rectangle and a local position,
 * mostly for children of one shared panel. The fixture builds the panel; a test then adds
 * elements, sets their layout values and compares the outcome with numbers worked out by hand. The
 * later tests resize the panel, move a transform directly or change the parent, and check which
 * values stay put and which follow.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "support/CaseName.h"
#include "support/Fresh.h"

namespace {

using platform::GameObject;
using platform::Rect;
using platform::RectTransform;

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

glm::vec2 LocalPosition(const RectTransform& element) {
  return glm::vec2(element.transform().localPosition);
}

// A 400 x 300 panel centred on its object, with elements inside it.
class RectLayout : public testing_support::Fresh {
 protected:
  // Element already runs in the initialiser, which works because it needs only the scene from the
  // base class, built before any member here.
  RectLayout() : panel(Element("panel", nullptr)) { panel.setSizeDelta({400, 300}); }

  RectTransform& Element(const char* name, RectTransform* parent) {
    GameObject& object = scene->CreateObject(name, parent ? &parent->gameObject() : nullptr);
    return object.AddComponent<RectTransform>();
  }

  // Anchors on the panel's two corners turn the offsets into insets: a positive minimum and a
  // negative maximum shrink the child.
  RectTransform& Stretched(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    RectTransform& child = Element("stretched", &panel);
    child.setAnchorMin({0, 0});
    child.setAnchorMax({1, 1});
    child.setOffsetMin(offsetMin);
    child.setOffsetMax(offsetMax);
    return child;
  }

  RectTransform& panel;
};

TEST_F(RectLayout, PinnedElementHasItsOwnSizeAroundItsPivot) {
  EXPECT_EQ(panel.rect(), (Rect{{-200, -150}, {400, 300}}));
  panel.setPivot({0, 1});
  EXPECT_EQ(panel.rect(), (Rect{{0, -300}, {400, 300}}));
}

TEST_F(RectLayout, StretchedChildFillsItsParentInsideItsOffsets) {
  RectTransform& child = Stretched({10, 20}, {-30, -40});
  // The width is 400 - 10 - 30 = 360 and the height 300 - 20 - 40 = 240; the centred pivot puts
  // the lower corner at minus half of each.
  EXPECT_EQ(child.rect(), (Rect{{-180, -120}, {360, 240}}));
  // Insets of 10 left, 30 right, 20 bottom, 40 top move the centre by (-10, -10).
  ExpectNear(LocalPosition(child), {-10, -10});
  // The size delta is offsetMax minus offsetMin, -30 - 10 and -40 - 20, so it is negative when the
  // child is smaller than the span of its anchors.
  ExpectNear(child.sizeDelta(), {-40, -60});
}

struct OffsetCase {
  glm::vec2 pivot;
  glm::vec2 offsetMin;
  glm::vec2 offsetMax;
};

void PrintTo(const OffsetCase& c, std::ostream* os) {
  *os << "pivot " << c.pivot.x << " " << c.pivot.y;
}

class Offsets : public RectLayout, public testing::WithParamInterface<OffsetCase> {};

TEST_P(Offsets, CornersLandWhereTheOffsetsSayWhateverThePivot) {
  const OffsetCase c = GetParam();
  RectTransform& child = Element("child", &panel);
  child.setPivot(c.pivot);
  child.setAnchorMin({0, 0});
  child.setAnchorMax({1, 1});
  child.setOffsetMin(c.offsetMin);
  child.setOffsetMax(c.offsetMax);
  ExpectNear(child.offsetMin(), c.offsetMin);
  ExpectNear(child.offsetMax(), c.offsetMax);
  const Rect parent = panel.rect();
  // A rect is relative to its own element's pivot, so the local position has to be added before
  // its corners can be compared with the panel's.
  ExpectNear(LocalPosition(child) + child.rect().min(), parent.min() + c.offsetMin);
  ExpectNear(LocalPosition(child) + child.rect().max(), parent.max() + c.offsetMax);
}

INSTANTIATE_TEST_SUITE_P(Pivots, Offsets,
                         testing::Values(OffsetCase{{0.5f, 0.5f}, {0, 110}, {0, -110}},
                                         OffsetCase{{0, 0}, {-15, -5}, {25, 35}},
                                         OffsetCase{{1, 0.25f}, {40, 0}, {-10, -60}}),
                         testing_support::PrintedName());

TEST_F(RectLayout, PinnedElementKeepsItsCornerWhenTheParentResizes) {
  RectTransform& badge = Element("badge", &panel);
  badge.setAnchorMin({1, 1});
  badge.setAnchorMax({1, 1});
  badge.setPivot({1, 1});
  badge.setSizeDelta({50, 20});
  badge.setAnchoredPosition({-5, -5});
  // The anchor is the panel's upper-right corner, (200, 150), less 5 each way. At 600 x 100 that
  // corner is (300, 50), which gives (295, 45) below.
  ExpectNear(LocalPosition(badge), {195, 145});
  RectTransform& fill = Stretched({0, 0}, {0, 0});

  panel.setSizeDelta({600, 100});
  ExpectNear(LocalPosition(badge), {295, 45});
  ExpectNear(badge.anchoredPosition(), {-5, -5});
  EXPECT_EQ(fill.rect().size, glm::vec2(600, 100));
}

TEST_F(RectLayout, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
  RectTransform& label = Element("label", &panel);
  label.setAnchorMin({0, 0});
  label.setAnchorMax({0, 0});
  // The label starts on its anchor, so this shift alone must read back as the anchored position,
  // and the resize below must keep it from the corner's new place, (-100, -50).
  label.transform().localPosition += glm::vec3(7, 3, 0);
  ExpectNear(label.anchoredPosition(), {7, 3});
  panel.setSizeDelta({200, 100});
  ExpectNear(LocalPosition(label), {-100 + 7, -50 + 3});
  EXPECT_FLOAT_EQ(label.transform().localPosition.z, 0.0f);
}

TEST_F(RectLayout, ChildMovedUnderANewParentIsLaidOutThereWithItsOwnValues) {
  RectTransform& label = Element("label", &panel);
  label.setAnchorMin({0, 1});
  label.setAnchorMax({0, 1});
  label.setAnchoredPosition({12, -8});
  RectTransform& other = Element("other", nullptr);
  other.setSizeDelta({100, 50});
  label.gameObject().SetParent(&other.gameObject(), false);
  label.Relayout();
  // The upper-left corner of the 100 x 50 parent is (-50, 25), and the unchanged anchored position
  // counts from there.
  ExpectNear(LocalPosition(label), {-50 + 12, 25 - 8});
  ExpectNear(label.anchoredPosition(), {12, -8});
}

}  // namespace
