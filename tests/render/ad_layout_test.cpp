/*
 * Checks the rectangles that AdLayoutFor returns for a window's width and height, with no window
 * opened. Each size listed in the suite at the end becomes one run of the parameterised test,
 * which computes a layout and puts its pieces through two plain geometry checks, containment and
 * overlap.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "render/AdOverlay.h"

namespace {

using render::ScreenRect;

struct WindowSize {
  int width;
  int height;
};

// The comparisons are strict, so pieces that merely share an edge do not overlap: with x 0 and w
// 10 against x 10, the test 10 < 10 fails.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Allows half a pixel of slack on each side: an inner x of 9.6 counts as inside an outer x of 10,
// but 9.4 does not.
bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
         inner.x + inner.w <= outer.x + outer.w + 0.5f &&
         inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

class AdLayoutIn : public testing::TestWithParam<WindowSize> {};

TEST_P(AdLayoutIn, EveryPieceSitsOnTheCardAndNoneCoversAnother) {
  const auto [width, height] = GetParam();
  const render::AdLayout layout = render::AdLayoutFor(width, height);
  const ScreenRect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
  EXPECT_TRUE(Inside(layout.panel, screen));
  EXPECT_TRUE(Inside(layout.close, screen));
  EXPECT_FALSE(Overlap(layout.close, layout.panel)) << "the close button is no part of the ad";

  const std::vector<std::pair<const char*, ScreenRect>> onCard{
      {"art", layout.art},       {"title", layout.title}, {"note", layout.note},
      {"action", layout.action}, {"pill", layout.pill},   {"icon", layout.icon}};
  for (const auto& [name, area] : onCard) {
    EXPECT_TRUE(Inside(area, layout.panel)) << name;
    EXPECT_GE(area.h, 8.0f) << name << " too small to read";
  }
  EXPECT_TRUE(Inside(layout.pill, layout.art));
  EXPECT_TRUE(Inside(layout.icon, layout.art));
  EXPECT_FALSE(Overlap(layout.pill, layout.icon)) << "the countdown covers the play icon";
  // Below the art, one under another.
  const std::vector<std::pair<const char*, ScreenRect>> stacked{{"art", layout.art},
                                                                {"title", layout.title},
                                                                {"note", layout.note},
                                                                {"action", layout.action}};
  // Starting b after a meets each pair once, six pairs for four pieces, and keeps a piece from
  // being compared with itself.
  for (std::size_t a = 0; a < stacked.size(); ++a) {
    for (std::size_t b = a + 1; b < stacked.size(); ++b) {
      EXPECT_FALSE(Overlap(stacked[a].second, stacked[b].second))
          << stacked[a].first << " and " << stacked[b].first;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, AdLayoutIn,
                         testing::Values(WindowSize{540, 960}, WindowSize{432, 960},
                                         WindowSize{1080, 1920}, WindowSize{1000, 400}),
                         [](const auto& info) {
                           // Gives names such as 540x960; googletest needs them unique within the
                           // suite.
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
