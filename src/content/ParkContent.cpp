/*
 * Places the park's props and the road's borders under one Park object of the world. The props
 * stand at constant points, while hedges and kerbs are worked out from the road's place and width
 * and so follow the layout. The world's look gives the foliage colour, the kind of trees and the
 * landmark.
 */
#include "content/ParkContent.h"

#include "content/Buildings.h"
#include "content/CityLayout.h"
#include "content/SceneKit.h"

namespace content {

namespace {

using platform::Color;
using platform::GameObject;
using platform::LookShape;

constexpr glm::vec3 kTrees[] = {{-6.0f, 0.0f, 9.3f},
                                {9.5f, 0.0f, 9.2f},
                                {10.5f, 0.0f, 6.0f},
                                {-8.0f, 0.0f, 6.0f},
                                {-3.0f, 0.0f, 5.2f}};
constexpr glm::vec3 kBenches[] = {{-2.5f, 0.0f, 9.4f}, {8.2f, 0.0f, 6.2f}};
constexpr glm::vec3 kFountain{3.3f, 0.0f, 7.6f};
constexpr glm::vec3 kLandmark{7.2f, 0.0f, 9.0f};
// A hedge is 0.8 deep, so 0.6 stays free between it and the road, enough for the kerb's 0.35.
constexpr float kHedgeZ = layout::kTileZ - layout::kRoadWidth / 2.0f - 1.0f;
constexpr float kHedgeLength = 5.0f;
constexpr float kKerbWidth = 0.35f;
constexpr float kKerbLength = 80.0f;
const Color kTrunk{0.45f, 0.3f, 0.18f, 1.0f};
const Color kKerb{0.82f, 0.82f, 0.8f, 1.0f};

void AddTree(GameObject& park, const WorldLook& look, glm::vec3 at, bool pine) {
  GameObject& tree = Child(park, "Tree", at);
  // Half the trunk's height of 1.5, so that its foot stands on the ground.
  GameObject& trunk = Child(tree, "Trunk", {0.0f, 0.75f, 0.0f});
  AddLook(trunk, LookShape::Cylinder, {0.35f, 1.5f, 0.35f}, kTrunk);
  GameObject& crown = Child(tree, "Crown", {0.0f, pine ? 2.6f : 2.3f, 0.0f});
  AddModel(crown, pine ? "pine" : "tree", glm::vec3(1.0f), look.foliage);
}

void AddBench(GameObject& park, glm::vec3 at) {
  AddModel(Child(park, "Bench", at), "bench", glm::vec3(1.0f), platform::colors::white);
}

void AddFountain(GameObject& park) {
  GameObject& fountain = Child(park, "Fountain", kFountain);
  LoopClip(fountain, AddModel(fountain, "fountain", glm::vec3(1.0f), platform::colors::white),
           "spray", kSpraySeconds);
}

}  // namespace

void BuildPark(GameObject& world, const WorldLook& look) {
  GameObject& park = Child(world, "Park", glm::vec3(0.0f));
  // A snowy world's trees are pines.
  const bool pines = look.world == WorldId::World_3;
  bool pine = pines;
  for (const glm::vec3& at : kTrees) {
    AddTree(park, look, at, pine);
    // In other worlds the kinds alternate: tree, pine, tree, pine, tree over the five places.
    pine = pines || !pine;
  }
  for (const glm::vec3& at : kBenches) AddBench(park, at);
  AddFountain(park);
  AddLandmark(Child(park, "Landmark", kLandmark), look);
  // A hedge along the road's front edge, with gaps.
  for (float x = -14.0f; x < 16.0f; x += kHedgeLength + 1.5f) {
    GameObject& hedge = Child(park, "Hedge", {x, 0.4f, kHedgeZ});
    AddLook(hedge, LookShape::Box, {kHedgeLength, 0.8f, 0.8f}, Shade(look.foliage, 0.85f));
  }
  for (const float side : {-1.0f, 1.0f}) {
    // Half the kerb's width is added so that its inner face meets the road's edge instead of
    // covering the road.
    const float z = layout::kTileZ + side * (layout::kRoadWidth / 2.0f + kKerbWidth / 2.0f);
    GameObject& kerb = Child(park, "Kerb", {0.0f, 0.2f, z});
    AddLook(kerb, LookShape::Box, {kKerbLength, 0.4f, kKerbWidth}, kKerb);
  }
}

}  // namespace content
