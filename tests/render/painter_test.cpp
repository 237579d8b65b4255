/*
 * Draws shapes into an off-screen 400 by 400 target and checks single pixels or the number of
 * coloured ones. The cases clear the ground first, queue shapes on the painter, then call Finish
 * once to get the picture they test. The rules held here are which pixels a shape owns, how
 * see-through colours blend and that shapes land in the order they were drawn.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "render/OffscreenTarget.h"
#include "render/Painter.h"
#include "render/SdlLibrary.h"

namespace {

using render::Painter;
using render::WindowPoint;

// Every case runs with SDL doing the fills and with the painter writing its
// opaque runs into the software renderer's surface.
class Painting : public testing::TestWithParam<bool> {
 protected:
  // Flush has to come before the read, or shapes the painter still holds would be missing from the
  // picture.
  render::Pixels Finish() {
    painter.Flush();
    SDL_RenderPresent(&target.renderer());
    return target.Read();
  }

  void Clear() { painter.Clear({0, 0, 0, 255}); }

  // Order matters: the painter is built from the target's renderer, so it is declared last and
  // destroyed first, and SDL outlives both.
  render::SdlLibrary sdl{SDL_INIT_EVENTS};
  render::OffscreenTarget target{400, 400};
  Painter painter{target.renderer(), GetParam() ? target.surface() : nullptr};
};

// Looks at the red channel alone, so shapes to be counted need red in them and the ground must
// have none.
int CountLit(const render::Pixels& pixels) {
  int lit = 0;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) lit += pixels.At(x, y).r > 0;
  }
  return lit;
}

TEST_P(Painting, PixelBelongsToAShapeWhenItsCentreLiesInside) {
  Clear();
  // Columns 10 to 14 have centres 10.5 to 14.5, inside 10.4 to 15.4. Row 20 has its centre at
  // 20.5, just above the top edge at 20.6, so the rows are 21 to 23.
  painter.Rectangle({10.4f, 20.6f, 5.0f, 3.0f}, {1, 0, 0, 1});
  const render::Pixels pixels = Finish();
  EXPECT_EQ(CountLit(pixels), 5 * 3);
  EXPECT_GT(pixels.At(10, 21).r, 0);
  EXPECT_EQ(pixels.At(10, 20).r, 0);
  EXPECT_GT(pixels.At(14, 23).r, 0);
  EXPECT_EQ(pixels.At(15, 23).r, 0);
}

TEST_P(Painting, ShapesSharingAnEdgeNeitherOverlapNorLeaveAGap) {
  // Two see-through halves of a turned square: a pixel drawn twice would be
  // brighter, one missed would stay black.
  Clear();
  const WindowPoint top{200, 50}, right{350, 200}, bottom{200, 350}, left{50, 200};
  painter.Triangle(top, right, bottom, {1, 0, 0, 0.5f});
  painter.Triangle(bottom, left, top, {1, 0, 0, 0.5f});
  const render::Pixels pixels = Finish();
  for (int y = 60; y < 340; ++y) {
    // Stays two pixels inside the slanted outer edges, where coverage is not the question: row 60
    // gives 150 - 140 - 2 = 8, so x runs from 192 to 208 across the shared edge at 200.
    const int reach = 150 - std::abs(200 - y) - 2;
    for (int x = 200 - reach; x <= 200 + reach; ++x) {
      ASSERT_NEAR(pixels.At(x, y).r, 128, 1) << x << ", " << y;
    }
  }
}

TEST_P(Painting, LargeSeeThroughAreaBlendsLikeASmallOne) {
  painter.Clear({200, 100, 40, 255});
  const platform::Color shade{0.1f, 0.2f, 0.3f, 0.6f};
  painter.Rectangle({0, 0, 400, 300}, shade);  // a backdrop's size
  painter.Rectangle({0, 300, 20, 20}, shade);
  const render::Pixels pixels = Finish();
  const SDL_Color large = pixels.At(200, 150);
  const SDL_Color small = pixels.At(10, 310);
  EXPECT_NEAR(large.r, small.r, 2);
  EXPECT_NEAR(large.g, small.g, 2);
  EXPECT_NEAR(large.b, small.b, 2);
  // 0.6 of the shade over 0.4 of the ground.
  EXPECT_NEAR(small.r, 0.6 * 25.5 + 0.4 * 200, 2);
  // Blue comes to 45.9 + 16, about 62.
  EXPECT_NEAR(small.b, 0.6 * 76.5 + 0.4 * 40, 2);
  EXPECT_EQ(pixels.At(30, 310).r, 200) << "the rest is untouched";
}

TEST_P(Painting, DiscCoversItsRadius) {
  Clear();
  painter.Disc({100.0f, 100.0f}, 20.0f, {1, 0, 0, 1});
  const render::Pixels pixels = Finish();
  EXPECT_NEAR(CountLit(pixels), 3.14159 * 20 * 20, 40);
  // Pixel 119 has its centre 19.5 to the right of the disc's, within the radius of 20; pixel 121
  // is at 21.5.
  EXPECT_GT(pixels.At(119, 100).r, 0);
  EXPECT_EQ(pixels.At(121, 100).r, 0);
}

TEST_P(Painting, ShapesOffTheOutputOrFullyClearDrawNothing) {
  Clear();
  painter.Disc({-50.0f, 100.0f}, 20.0f, {1, 0, 0, 1});
  const std::array<WindowPoint, 3> beyond{WindowPoint{500, 0}, {600, 10}, {550, 90}};
  painter.Polygon(beyond, {1, 0, 0, 1});
  painter.Rectangle({0, 0, 400, 400}, {1, 0, 0, 0});
  EXPECT_EQ(CountLit(Finish()), 0);
}

TEST_P(Painting, OpaqueAndSeeThroughShapesKeepTheirOrder) {
  Clear();
  painter.Rectangle({0, 0, 100, 100}, {0, 0, 1, 0.5f});
  painter.Rectangle({50, 0, 100, 100}, {1, 0, 0, 1});
  painter.Rectangle({100, 0, 100, 100}, {0, 1, 0, 0.5f});
  const render::Pixels pixels = Finish();
  EXPECT_NEAR(pixels.At(25, 50).b, 128, 1);
  EXPECT_EQ(pixels.At(75, 50).b, 0) << "the opaque red covers the blue";
  EXPECT_EQ(pixels.At(75, 50).r, 255);
  EXPECT_NEAR(pixels.At(125, 50).r, 128, 1) << "the green is blended over the red";
  EXPECT_NEAR(pixels.At(125, 50).g, 128, 1);
}

INSTANTIATE_TEST_SUITE_P(Fills, Painting, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Direct" : "BySdl"; });

}  // namespace
