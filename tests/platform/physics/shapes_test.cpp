/*
 * Checks whether placed boxes and spheres overlap, and what bounds and fields a shape gets from
 * its placement. A helper turns a position, an angle about z and a scale into a placement, from
 * which the shapes in the table are built. Each pair is asked both ways round, so an answer that
 * depends on which shape comes first fails. The remaining tests compare shapes placed by a bare
 * offset with fully placed ones, and measure the bounds of a turned box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/physics/Shapes.h"

namespace {

using platform::WorldPlacement;
using platform::WorldShape;

// Rotation, axes, scale and matrix have to describe one and the same placement, so all are derived
// from the same arguments. The matrix scales first, then turns, then moves: with 90° and a scale
// of 1, the local point (0, 1, 0) lands at (−1, 0, 0) from the position.
WorldPlacement At(glm::vec3 position, float degreesAboutZ = 0.0f,
                  glm::vec3 scale = glm::vec3(1.0f)) {
  WorldPlacement world;
  world.rotation = glm::angleAxis(glm::radians(degreesAboutZ), glm::vec3(0, 0, 1));
  // The axes hold the turn alone. Scale is kept apart from them and enters only the matrix below.
  world.axes = glm::mat3_cast(world.rotation);
  world.scale = scale;
  const glm::mat4 moved = glm::translate(glm::mat4(1.0f), position);
  world.matrix = glm::scale(moved * glm::mat4(world.axes), scale);
  return world;
}

// Reaches 1 from its centre at a scale of 1. With a scale of 2 along x it reaches 2, and so meets
// a box at 2.9 whose near face is at 1.9.
WorldShape UnitBox(const WorldPlacement& world) {
  return WorldShape::Box(world, glm::vec3(0.0f), glm::vec3(2.0f));
}

struct Pair {
  // Becomes the end of the test's name, so it has to be unique in the table and made of letters,
  // digits and underscores.
  const char* name;
  WorldShape a;
  WorldShape b;
  // Touching counts as overlapping: boxes at x = 0 and 2 share the face x = 1, and the pair is
  // expected to meet.
  bool overlap;
};

// The distances are chosen close to the limit. A sphere centre at (1.6, 1.6, 0) is √(0.6² + 0.6²)
// ≈ 0.849 from the box edge, so a radius of 0.8 misses and 0.9 reaches. A box at (2.2, 2.2, 0)
// overlaps the turned one along both x and y, yet its corner is 1.2 · √2 ≈ 1.70 out along the
// diagonal, where the turned box ends at 1. Only the turned box's own axes show that gap.
class ShapeOverlaps : public testing::TestWithParam<Pair> {};

TEST_P(ShapeOverlaps, AgreeBothWaysRound) {
  const Pair& pair = GetParam();
  EXPECT_EQ(pair.a.Overlaps(pair.b), pair.overlap);
  EXPECT_EQ(pair.b.Overlaps(pair.a), pair.overlap);
}

// Boxes below are 2 wide; a box turned 45° reaches √2 ≈ 1.414 along the axes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeOverlaps,
    testing::Values(
        Pair{"boxes_apart", UnitBox(At({0, 0, 0})), UnitBox(At({2.1f, 0, 0})), false},
        Pair{"boxes_touching_faces", UnitBox(At({0, 0, 0})), UnitBox(At({2, 0, 0})), true},
        Pair{"boxes_apart_in_y", UnitBox(At({0, 0, 0})), UnitBox(At({0.5f, 2.1f, 0})), false},
        Pair{"boxes_apart_in_z", UnitBox(At({0, 0, 0})), UnitBox(At({0, 0.5f, -2.1f})), false},
        Pair{"boxes_touching_in_z", UnitBox(At({0, 0, 0})), UnitBox(At({0.5f, 0.5f, 2})), true},
        Pair{"boxes_meeting_at_a_corner", UnitBox(At({0, 0, 0})), UnitBox(At({1.9f, -1.9f, 1.9f})),
             true},
        Pair{"unturned_box_off_a_turned_one", UnitBox(At({0, 0, 0}, 45)), UnitBox(At({0, 0, 3.2f})),
             false},
        Pair{"turned_box_corner_off_the_other_corner", UnitBox(At({0, 0, 0}, 45)),
             UnitBox(At({2.2f, 2.2f, 0})), false},
        Pair{"turned_box_corner_in_the_face", UnitBox(At({0, 0, 0}, 45)), UnitBox(At({2.3f, 0, 0})),
             true},
        Pair{"turned_box_corner_short_of_the_face", UnitBox(At({0, 0, 0}, 45)),
             UnitBox(At({2.5f, 0, 0})), false},
        Pair{"both_turned_alike_overlapping", UnitBox(At({0, 0, 0}, 30)),
             UnitBox(At({2.2f, 0, 0}, 30)), true},
        Pair{"sphere_off_the_box_corner", UnitBox(At({0, 0, 0})),
             WorldShape::Sphere(At({1.6f, 1.6f, 0}), glm::vec3(0.0f), 0.8f), false},
        Pair{"sphere_reaching_the_box_corner", UnitBox(At({0, 0, 0})),
             WorldShape::Sphere(At({1.6f, 1.6f, 0}), glm::vec3(0.0f), 0.9f), true},
        Pair{"sphere_inside_the_box", UnitBox(At({0, 0, 0})),
             WorldShape::Sphere(At({0.2f, 0, 0}), glm::vec3(0.0f), 0.1f), true},
        Pair{"spheres_touching", WorldShape::Sphere(At({0, 0, 0}), glm::vec3(0.0f), 1.0f),
             WorldShape::Sphere(At({2, 0, 0}), glm::vec3(0.0f), 1.0f), true},
        Pair{"spheres_apart", WorldShape::Sphere(At({0, 0, 0}), glm::vec3(0.0f), 0.9f),
             WorldShape::Sphere(At({2, 0, 0}), glm::vec3(0.0f), 1.0f), false},
        Pair{"scaled_box_reaches", UnitBox(At({0, 0, 0}, 0, {2, 1, 1})), UnitBox(At({2.9f, 0, 0})),
             true},
        // A local centre one unit up, turned 90° about z, lands one unit towards −x.
        Pair{"turned_centre_offset", WorldShape::Box(At({0, 0, 0}, 90), {0, 1, 0}, glm::vec3(0.2f)),
             WorldShape::Sphere(At({-1, 0, 0}), glm::vec3(0.0f), 0.05f), true},
        Pair{"turned_centre_offset_not_up",
             WorldShape::Box(At({0, 0, 0}, 90), {0, 1, 0}, glm::vec3(0.2f)),
             WorldShape::Sphere(At({0, 1, 0}), glm::vec3(0.0f), 0.05f), false},
        // A mirrored object carries its local centre to the other side.
        Pair{"mirrored_centre_offset",
             WorldShape::Box(At({0, 0, 0}, 0, {-1, 1, 1}), {1, 0, 0}, glm::vec3(0.2f)),
             WorldShape::Sphere(At({-1, 0, 0}), glm::vec3(0.0f), 0.05f), true},
        // Flattened to nothing along x, a box is still a slab in y and z.
        Pair{"flattened_box_is_a_slab", UnitBox(At({0, 0, 0}, 0, {0, 1, 1})),
             WorldShape::Sphere(At({0, 0.9f, 0}), glm::vec3(0.0f), 0.05f), true},
        Pair{"flattened_box_has_no_depth", UnitBox(At({0, 0, 0}, 0, {0, 1, 1})),
             WorldShape::Sphere(At({0.2f, 0, 0}), glm::vec3(0.0f), 0.05f), false}),
    [](const testing::TestParamInfo<Pair>& info) { return std::string(info.param.name); });

// A shape placed by a pure offset is the one the full placement makes.
TEST(ShapeBounds, PlacedByAnOffsetEqualsPlacedByThePlacement) {
  // Fractions like these seldom have an exact float form, so a different order of arithmetic in
  // the two ways of placing could show up in the last digits.
  const glm::vec3 position{-171.35f, 0.85f, 15.13f};
  const glm::vec3 center{0.25f, -0.5f, 0.1f};
  WorldShape box;
  // The negative size, and the negative radius further down, check that both ways treat the sign
  // alike, whatever they make of it.
  WorldShape::PlaceBox(position, center, {1, -2, 10}, box);
  WorldShape sphere;
  WorldShape::PlaceSphere(position, center, -0.4f, sphere);
  const WorldShape boxes[] = {box, WorldShape::Box(At(position), center, {1, -2, 10})};
  const WorldShape spheres[] = {sphere, WorldShape::Sphere(At(position), center, -0.4f)};
  // Each array holds the shape placed by an offset first and the fully placed one second. Fields
  // are compared for equality with no tolerance, so a change to the arithmetic of one way has to
  // be made in the other too.
  for (const WorldShape* pair : {boxes, spheres}) {
    EXPECT_EQ(pair[0].kind, pair[1].kind);
    EXPECT_EQ(pair[0].center, pair[1].center);
    EXPECT_EQ(pair[0].axes, pair[1].axes);
    EXPECT_EQ(pair[0].halfSize, pair[1].halfSize);
    EXPECT_EQ(pair[0].radius, pair[1].radius);
    EXPECT_EQ(pair[0].bounds.min, pair[1].bounds.min);
    EXPECT_EQ(pair[0].bounds.max, pair[1].bounds.max);
  }
}

TEST(ShapeBounds, EncloseATurnedBoxExactly) {
  // Turning the box 45° about z widens it from 1 to √2 in x and y and leaves z at 1. With the
  // centre at x = 1 the largest x is about 2.414. The z check would catch bounds grown equally in
  // all directions.
  const WorldShape box = UnitBox(At({1, 0, 0}, 45));
  EXPECT_NEAR(box.bounds.max.x, 1 + std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(box.bounds.min.y, -std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(box.bounds.max.z, 1.0f, 1e-5f);
}

}  // namespace
