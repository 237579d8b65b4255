/*
 * Puts sphere queries to a physics world and compares the names of the colliders found with an
 * expected list, in no set order. A table of spheres runs against one fixed set of colliders, and
 * further tests follow colliders that move, scale, leave and come back. The scene fixture creates
 * the objects and steps the world. A moved object is seen at its new place after the next step, so
 * the tests run one between a move and the query that should notice it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PhysicsScene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using physics_test::PhysicsScene;
using physics_test::Strings;
using platform::PhysicsWorld;
using testing::UnorderedElementsAreArray;

// A sphere query around a point, and the objects it should find.
struct Query {
  const char* name;
  glm::vec3 center;
  float radius;
  int layerMask;
  Strings found;
};

class SphereQueries : public PhysicsScene, public testing::WithParamInterface<Query> {
 protected:
  // Names make a failed match readable, and repeats are kept, so a collider returned twice would
  // not match a list that holds it once.
  Strings Names(const std::vector<platform::Collider*>& colliders) {
    Strings names;
    for (const platform::Collider* c : colliders) names.push_back(c->gameObject().name());
    return names;
  }
};

constexpr int kLayerGarbage = 3;

TEST_P(SphereQueries, FindCollidersOnTheMaskedLayersThatMeetTheSphere) {
  const Query& query = GetParam();
  // The near side is at 2 − 0.5 = 1.5 from the origin, so a radius of 1.6 reaches it and 1.4 does
  // not.
  Ball("can", {2, 0, 0}, 0.5f).gameObject().layer = kLayerGarbage;
  // Begins at 5 − 0.5 = 4.5, just inside the 4.6 query and well outside the others made from the
  // origin.
  Ball("far can", {5, 0, 0}, 0.5f).gameObject().layer = kLayerGarbage;
  // Spans z from −2.5 to −1.5, so it is as near as the can and only the mask tells the two apart.
  // It keeps the default layer, the one that 1 << 0 selects.
  Box("door", {0, 0, -2}, {1, 1, 1}, true);
  // A diamond seen from above: one corner points at the origin, 4 - √2 away.
  Box("diamond", {0, 0, 4}, {2, 2, 2}).transform().setLocalEulerAngles({0, 45, 0});
  // These two balls surround the origin, so the queries made there with a mask of all layers would
  // find them if a disabled collider or an inactive object still counted.
  Ball("disabled", {0, 0, 0}, 1.0f).setEnabled(false);
  Ball("asleep", {0, 0, 0}, 1.0f).gameObject().SetActive(false);
  Run(1);

  const auto found = world().OverlapSphere(query.center, query.radius, query.layerMask);
  EXPECT_THAT(Names(found), UnorderedElementsAreArray(query.found));
}

// The corner query reaches z = 2.3 + 0.3 = 2.6, past the corner at about 2.586. The one beside the
// diamond starts at (1.2, 2.6), about 0.84 from the slanted side, so its radius of 0.3 falls short
// although the centre lies within the bounds.
INSTANTIATE_TEST_SUITE_P(
    Cases, SphereQueries,
    testing::Values(
        Query{"all_layers_triggers_included",
              {0, 0, 0},
              1.6f,
              PhysicsWorld::kAllLayers,
              {"can", "door"}},
        Query{"just_short_of_both", {0, 0, 0}, 1.4f, PhysicsWorld::kAllLayers, {}},
        Query{"garbage_layer_only", {0, 0, 0}, 1.6f, 1 << kLayerGarbage, {"can"}},
        Query{"default_layer_only", {0, 0, 0}, 1.6f, 1 << 0, {"door"}},
        Query{"no_layers", {0, 0, 0}, 10.0f, 0, {}},
        Query{"reaches_the_far_one", {0, 0, 0}, 4.6f, 1 << kLayerGarbage, {"can", "far can"}},
        Query{"diamond_corner", {0, 0, 2.3f}, 0.3f, PhysicsWorld::kAllLayers, {"diamond"}},
        // Inside the diamond's bounds but off its slanted side.
        Query{"beside_the_diamond", {1.2f, 0, 2.6f}, 0.3f, PhysicsWorld::kAllLayers, {}}),
    [](const testing::TestParamInfo<Query>& info) { return std::string(info.param.name); });

using WorldQueries = PhysicsScene;

TEST_F(WorldQueries, SeeCollidersWhereTheLastStepOrTheirArrivalPlacedThem) {
  platform::SphereCollider& ball = Ball("ball", {3, 0, 0}, 0.5f);
  EXPECT_EQ(world().OverlapSphere({3, 0, 0}, 0.1f).size(), 1u) << "found before any step";

  // The world keeps the placement of the last step until Run. Checking the old place afterwards
  // shows that the ball was moved there and did not stay behind as well.
  ball.transform().localPosition = {-3, 0, 0};
  EXPECT_EQ(world().OverlapSphere({-3, 0, 0}, 0.1f).size(), 0u) << "not moved until the next step";
  Run(1);
  EXPECT_EQ(world().OverlapSphere({-3, 0, 0}, 0.1f).size(), 1u);
  EXPECT_EQ(world().OverlapSphere({3, 0, 0}, 0.1f).size(), 0u);
}

TEST_F(WorldQueries, SphereFollowsItsObjectsLargestScaleAndOffsetCentre) {
  platform::GameObject& parent = Object("parent", {10, 0, 0});
  parent.transform().localScale = {1, 3, 1};
  platform::SphereCollider& ball = Ball("ball", {0, 0, 0}, 0.5f, false, &parent);
  ball.center = {0, 1, 0};
  Run(1);
  // The centre offset is scaled too: centre (10, 3, 0), radius 1.5.
  const std::vector<std::pair<float, bool>> heights{
      {4.45f, true}, {4.55f, false}, {1.55f, true}, {1.45f, false}};
  // The ball spans y from 1.5 to 4.5. The probes lie 0.05 to either side of each end, and their
  // zero radius makes each query a test of a single point.
  for (const auto& [y, inside] : heights) {
    EXPECT_EQ(world().OverlapSphere({10, y, 0}, 0.0f).size(), inside ? 1u : 0u) << "y = " << y;
  }
}

}  // namespace

namespace {

// Colliders leaving from the middle of the row, a few at a time and then many
// at once, and one leaving and coming back between two steps: queries and
// contacts see exactly those in the world.
TEST_F(WorldQueries, CollidersLeavingFromAmongOthersAreNeitherFoundNorMet) {
  std::vector<platform::SphereCollider*> balls;
  for (int i = 0; i < 12; ++i) {
    balls.push_back(&Ball("ball" + std::to_string(i), {static_cast<float>(i), 0, 0}, 0.25f));
  }
  platform::BoxCollider& strip = Box("strip", {5.5f, 0, 0}, {13, 1, 1}, true);
  Record(strip.gameObject());
  // The expected names come from the enabled flags, so the list shrinks by itself as balls leave.
  const auto inWorld = [&] {
    Strings names;
    for (platform::SphereCollider* ball : balls) {
      if (ball->enabled()) names.push_back(ball->gameObject().name());
    }
    return names;
  };
  // Ball centres are at most 5.5 from the query centre, so a radius of 7 takes in the whole row.
  // The strip is hit too and has to be left out.
  const auto found = [&] {
    Strings names;
    for (const platform::Collider* c : world().OverlapSphere({5.5f, 0, 0}, 7.0f)) {
      if (c != &strip) names.push_back(c->gameObject().name());
    }
    return names;
  };
  Run(1);
  // The strip runs from x = −1 to 12 and meets all the balls, one report each. The empty checks
  // below rely on these reports not being handed out again.
  EXPECT_EQ(Reports().size(), balls.size());

  struct Round {
    const char* what;
    std::vector<int> leaving;
  };
  for (const Round& round : {Round{"two", {3, 8}}, Round{"five", {0, 4, 5, 6, 11}}}) {
    // Disabling takes effect for queries at once, without a step, and the strip gets no exit
    // report for a ball that leaves this way.
    for (int i : round.leaving) balls[static_cast<std::size_t>(i)]->setEnabled(false);
    EXPECT_THAT(found(), UnorderedElementsAreArray(inWorld())) << round.what << ", before the step";
    Run(1);
    EXPECT_THAT(Reports(), testing::IsEmpty()) << round.what;
    EXPECT_THAT(found(), UnorderedElementsAreArray(inWorld())) << round.what;
  }

  // Though no step ran in between, the ball counts as a new arrival: a second enter is reported,
  // with no exit before it.
  balls[7]->setEnabled(false);
  balls[7]->setEnabled(true);
  Run(1);
  EXPECT_THAT(Reports(), testing::ElementsAre("strip: enter ball7")) << "back as a new member";
  EXPECT_THAT(found(), UnorderedElementsAreArray(inWorld()));

  // Lifting the strip by 10 parts it from the balls still enabled, 1, 2, 7, 9 and 10. Each gives
  // one exit, and those that left earlier give none.
  strip.transform().localPosition = {5.5f, 10, 0};
  Run(1);
  Strings exits;
  for (const std::string& name : inWorld()) exits.push_back("strip: exit " + name);
  EXPECT_THAT(Reports(), UnorderedElementsAreArray(exits));
}

}  // namespace
