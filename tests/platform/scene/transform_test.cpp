/*
 * Checks how an object's world placement follows from its own local position, rotation and scale
 * and from those of its parents. The Placement tests build small hierarchies in the fixture's
 * scene, change local values or parents and read the results back. Where a test reads between two
 * changes, the first read can leave a cached result that the next change has to make stale. Two
 * tests pin down when the offset-only shortcut applies, and they compare floats exactly, while the
 * others allow a small tolerance. The Euler angle test is pure arithmetic and needs no scene.
 */
#include "platform/scene/Transform.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "support/Fresh.h"

namespace {

using platform::GameObject;

// The tolerance is absolute and applies to each component, which leaves room for the rounding in
// sines, cosines and quaternion products. Tests that need bit-equal results use EXPECT_EQ instead.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using Placement = testing_support::Fresh;

TEST_F(Placement, WorldPlacementFollowsTheParentChain) {
  GameObject& parent = scene->CreateObject("parent");
  parent.transform().localPosition = {10, 0, 0};
  parent.transform().setLocalEulerAngles({0, 90, 0});
  parent.transform().localScale = glm::vec3(2);
  GameObject& child = scene->CreateObject("child", &parent);
  child.transform().localPosition = {0, 0, 1};
  // +z turned 90° about y is +x, scaled by 2.
  ExpectNear(child.transform().position(), {12, 0, 0});
  // Setting a world position has to undo the parent's placement: (10, 5, 0) less the parent's (10,
  // 0, 0) is (0, 5, 0), the turn about y leaves that alone, and dividing by the scale 2 gives a
  // local y of 2.5.
  child.transform().setPosition({10, 5, 0});
  ExpectNear(child.transform().localPosition, {0, 2.5f, 0});
}

TEST_F(Placement, TranslateAndRotateUseLocalAxesByDefault) {
  GameObject& o = scene->CreateObject("o");
  o.transform().setLocalEulerAngles({0, 90, 0});
  // The object's own +z points along world +x after the 90° turn, so the default move goes to x =
  // 1. The same vector with the flag set moves along world z instead.
  o.transform().Translate({0, 0, 1});
  ExpectNear(o.transform().position(), {1, 0, 0});
  o.transform().Translate({0, 0, 1}, true);
  ExpectNear(o.transform().position(), {1, 0, 1});
  // A turn about the object's own z leaves its forward axis on +x, so only the z angle changes. A
  // turn about the world's z would swing forward up to +y and give other angles.
  o.transform().Rotate({0, 0, 90});
  ExpectNear(o.transform().eulerAngles(), {0, 90, 90});
}

TEST_F(Placement, ReparentingKeepsOrResetsTheWorldPlacement) {
  GameObject& a = scene->CreateObject("a");
  a.transform().localPosition = {5, 0, 0};
  GameObject& b = scene->CreateObject("b");
  b.transform().localPosition = {1, 1, 1};

  // With true the world position stays, so the local one absorbs the parent's offset: 1 - 5 = -4.
  b.SetParent(&a, true);
  ExpectNear(b.transform().position(), {1, 1, 1});
  ExpectNear(b.transform().localPosition, {-4, 1, 1});

  b.SetParent(nullptr);
  // Without a parent, local and world position are the same. Setting it afresh makes the next step
  // independent of what detaching did to it.
  b.transform().localPosition = {1, 1, 1};
  // With false the local position stays and the world one shifts: 5 + 1 = 6.
  b.SetParent(&a, false);
  ExpectNear(b.transform().position(), {6, 1, 1});
}

// The world placement is cached: every kind of change up the chain must show.
TEST_F(Placement, WorldPlacementSeesEveryChangeUpTheChain) {
  GameObject& top = scene->CreateObject("top");
  GameObject& middle = scene->CreateObject("middle", &top);
  GameObject& leaf = scene->CreateObject("leaf", &middle);
  leaf.transform().localPosition = {1, 0, 0};
  // This read comes before any change above the leaf, so a placement remembered here would show up
  // as a stale result below. The reads after each later change do the same for the next one.
  ExpectNear(leaf.transform().position(), {1, 0, 0});

  top.transform().localPosition = {0, 5, 0};
  ExpectNear(leaf.transform().position(), {1, 5, 0});
  middle.transform().localScale = glm::vec3(3);
  ExpectNear(leaf.transform().position(), {3, 5, 0});
  // The leaf's offset from top is (3, 0, 0) by now; turned 90° about z it becomes (0, 3, 0), and
  // top's own y of 5 makes 8.
  top.transform().setLocalEulerAngles({0, 0, 90});
  ExpectNear(leaf.transform().position(), {0, 8, 0});
  ExpectNear(leaf.transform().eulerAngles(), {0, 0, 90});
  // Writes one component in place, not the whole vector, and this must be noticed too. The offset
  // becomes 2 * 3 = 6, so y is 5 + 6 = 11.
  leaf.transform().localPosition.x = 2;
  ExpectNear(leaf.transform().position(), {0, 11, 0});

  GameObject& other = scene->CreateObject("other");
  other.transform().localPosition = {-10, 0, 0};
  // The middle object keeps its local scale of 3 but loses top's turn and offset, so the leaf
  // lands at -10 + 2 * 3 = -4 on x.
  middle.SetParent(&other, false);
  ExpectNear(leaf.transform().position(), {-4, 0, 0});
  ExpectNear(leaf.transform().lossyScale(), glm::vec3(3));
}

TEST_F(Placement, ReadOnlyPassSeesChangesMadeBeforeItAndAfterIt) {
  GameObject& parent = scene->CreateObject("parent");
  GameObject& child = scene->CreateObject("child", &parent);
  child.transform().localPosition = {1, 0, 0};
  parent.transform().localPosition = {0, 1, 0};
  {
    // The pass starts with changes nobody has read yet, so it must not serve placements from
    // before them. Nothing is changed while a pass is alive; the next write waits until the scope
    // has closed.
    const platform::Transform::ReadOnlyPass pass;
    ExpectNear(child.transform().position(), {1, 1, 0});
    ExpectNear(parent.transform().position(), {0, 1, 0});
  }
  parent.transform().localPosition = {0, 2, 0};
  ExpectNear(child.transform().position(), {1, 2, 0});
  {
    const platform::Transform::ReadOnlyPass pass;
    ExpectNear(child.transform().position(), {1, 2, 0});
  }
}

// The shortcut for chains of pure offsets must give what the full placement
// gives, bit for bit (the physics relies on it), and only for such chains.
TEST_F(Placement, TranslatedPositionIsTheWorldPositionOfUnturnedUnscaledChains) {
  GameObject& root = scene->CreateObject("root");
  // Most of these values have no exact float form and they differ widely in size, so adding them
  // in another order could round differently and fail the exact comparison.
  root.transform().localPosition = {0.1f, -7.3f, 1e3f};
  GameObject& middle = scene->CreateObject("middle", &root);
  middle.transform().localPosition = {-123.456f, 0.7f, 3.3f};
  GameObject& leaf = scene->CreateObject("leaf", &middle);
  leaf.transform().localPosition = {0.3f, 1e-3f, -19.9f};
  for (GameObject* object : {&root, &middle, &leaf}) {
    glm::vec3 translated;
    ASSERT_TRUE(object->transform().TranslatedPosition(translated)) << object->name();
    const glm::vec3 placed = object->transform().position();
    EXPECT_EQ(translated, placed) << object->name();
  }

  struct Change {
    const char* what;
    GameObject* object;
    bool turn;  // else scale
  };
  // Each change sits at another level of the chain. The turned leaf counts as well, although an
  // object's own turn does not move its own position.
  for (const Change& change :
       {Change{"turned root", &root, true}, Change{"scaled middle", &middle, false},
        Change{"turned leaf", &leaf, true}}) {
    platform::Transform& changed = change.object->transform();
    const glm::quat rotation = changed.localRotation;
    const glm::vec3 scale = changed.localScale;
    if (change.turn) {
      changed.setLocalEulerAngles({0, 0, 30});
    } else {
      changed.localScale = {1, 2, 1};
    }
    glm::vec3 translated;
    EXPECT_FALSE(leaf.transform().TranslatedPosition(translated)) << change.what;
    // Putting back the saved values must make the shortcut available again, so one change may not
    // rule it out for good. It also gives the next case a plain chain to start from.
    changed.localRotation = rotation;
    changed.localScale = scale;
    EXPECT_TRUE(leaf.transform().TranslatedPosition(translated)) << change.what;
    EXPECT_EQ(translated, leaf.transform().position()) << change.what;
  }
}

// Zeros of either sign and exact ones leave an object unturned and unscaled;
// anything else, a NaN or the float next to one included, does not.
TEST_F(Placement, OnlyExactZerosAndOnesLeaveAnObjectUnturnedAndUnscaled) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The largest float below 1, so a comparison with any tolerance would take it for 1.
  const float belowOne = std::nextafter(1.0f, 0.0f);
  struct Case {
    const char* what;
    glm::quat rotation;  // w, x, y, z
    glm::vec3 scale;
    bool offsetOnly;
  };
  for (const Case& c : {
           // Negative zero compares equal to zero, so it passes. A w of minus one is the same
           // rotation as plus one and still counts as turned. The square of 1e-30 underflows to
           // zero in a float, so a check on squared length would miss the tiny turn.
           Case{"plain", {1, 0, 0, 0}, {1, 1, 1}, true},
           Case{"negative zeros", {1, -0.0f, 0, -0.0f}, {1, 1, 1}, true},
           Case{"w of minus one", {-1, 0, 0, 0}, {1, 1, 1}, false},
           Case{"w just below one", {belowOne, 0, 0, 0}, {1, 1, 1}, false},
           Case{"NaN in the axis", {1, 0, nan, 0}, {1, 1, 1}, false},
           Case{"tiny turn", {1, 0, 0, 1e-30f}, {1, 1, 1}, false},
           Case{"mirrored", {1, 0, 0, 0}, {1, -1, 1}, false},
           Case{"scale just below one", {1, 0, 0, 0}, {1, 1, belowOne}, false},
           Case{"NaN scale", {1, 0, 0, 0}, {nan, 1, 1}, false},
       }) {
    GameObject& parent = scene->CreateObject("parent");
    parent.transform().localPosition = {4.5f, -2.25f, 0.1f};
    parent.transform().localRotation = c.rotation;
    parent.transform().localScale = c.scale;
    // The child itself is neither turned nor scaled, so the outcome depends on the parent's values
    // alone.
    GameObject& child = scene->CreateObject("child", &parent);
    child.transform().localPosition = {0.3f, 7.0f, -1.5f};
    glm::vec3 translated;
    EXPECT_EQ(child.transform().TranslatedPosition(translated), c.offsetOnly) << c.what;
    EXPECT_EQ(child.transform().world().translationOnly, c.offsetOnly) << c.what;
    if (c.offsetOnly) {
      EXPECT_EQ(translated, child.transform().position()) << c.what;
    }
  }
}

TEST_F(Placement, ReparentingUnderAnInactiveParentDeactivates) {
  GameObject& hidden = scene->CreateObject("hidden");
  hidden.SetActive(false);
  GameObject& o = scene->CreateObject("o");
  // Only the state derived from the parents changes. The object's own flag stays true, which is
  // why detaching it is enough to make it active again.
  o.SetParent(&hidden);
  EXPECT_TRUE(o.activeSelf());
  EXPECT_FALSE(o.activeInHierarchy());
  o.SetParent(nullptr);
  EXPECT_TRUE(o.activeInHierarchy());
}

TEST(EulerAngles, RoundTripThroughQuaternions) {
  // The angles come back as 270 and 350, not as -90 and -10, so the inputs have to lie between 0
  // and 360. The x angles also stay away from 90 and 270, where y and z are no longer unique.
  for (const glm::vec3 angles : {glm::vec3(10, 20, 30), glm::vec3(0, 270, 0), glm::vec3(45, 0, 315),
                                 glm::vec3(350, 10, 5)}) {
    ExpectNear(platform::EulerFromQuat(platform::QuatFromEuler(angles)), angles);
  }
}

}  // namespace
