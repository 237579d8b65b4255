/*
 * Checks how UTF-8 text becomes placed glyphs: decoding, wrapping, alignment, fitting into a box
 * and reuse of rendered glyphs. The Layout fixture holds one atlas, a font size and that size's
 * line height, and block heights are compared with that line height instead of fixed pixel counts.
 * Where a width depends on the font, the test first measures it with LayOutText and then scales it
 * down to force FitText into shrinking, wrapping or cutting.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "render/GlyphAtlas.h"
#include "render/SdlLibrary.h"
#include "render/TextLayout.h"

namespace {

using render::TextAlign;

TEST(Utf8, DecodesEveryLengthAndMarksBrokenBytes) {
  EXPECT_EQ(render::DecodeUtf8("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
            U"A\u00E9\u20AC\U0001F600");
  // FF occurs nowhere in valid UTF-8, so it alone becomes U+FFFD and decoding goes on at the z.
  EXPECT_EQ(render::DecodeUtf8("a\xFFz"), U"a\uFFFDz");
  // E2 announces three bytes but two come, and each of the two gets its own U+FFFD.
  EXPECT_EQ(render::DecodeUtf8("\xE2\x82"), U"\uFFFD\uFFFD") << "cut short";
}

class Layout : public testing::Test {
 protected:
  // Declaration order matters: sdl is built before the atlas and destroyed after it, and line
  // reads both atlas and size.
  render::SdlLibrary sdl{SDL_INIT_EVENTS};
  render::GlyphAtlas atlas{render::DefaultFontFile()};
  const int size = render::GlyphAtlas::RenderedSize(24);
  const float line = static_cast<float>(atlas.LineSkip(size));
};

TEST_F(Layout, WrapsBetweenWordsAndKeepsAWiderWordWhole) {
  const auto block = render::LayOutText(atlas, "one two three", size, 60.0f);
  EXPECT_FLOAT_EQ(block.size.y, 3 * line);
  EXPECT_FLOAT_EQ(render::LayOutText(atlas, "one two three", size).size.y, line);
  const auto wide = render::LayOutText(atlas, "Settings", size, 10.0f);
  EXPECT_FLOAT_EQ(wide.size.y, line);
  EXPECT_GT(wide.size.x, 10.0f);
  EXPECT_FLOAT_EQ(render::LayOutText(atlas, "a\nb", size).size.y, 2 * line);
}

TEST_F(Layout, AlignsEachLineInTheWidestOne) {
  const std::string text = "wide line\nx";
  const auto left = render::LayOutText(atlas, text, size, 0.0f, TextAlign::Left);
  const auto right = render::LayOutText(atlas, text, size, 0.0f, TextAlign::Right);
  const auto centre = render::LayOutText(atlas, text, size, 0.0f, TextAlign::Center);
  ASSERT_EQ(left.glyphs.size(), right.glyphs.size());
  // The last glyph is the x, alone on the short line, so its place shows the shift: none for left,
  // the full spare width for right, half of it for centre.
  const float leftX = left.glyphs.back().min.x;
  const float rightX = right.glyphs.back().min.x;
  EXPECT_GT(rightX, leftX + 40.0f);
  EXPECT_NEAR(centre.glyphs.back().min.x, (leftX + rightX) * 0.5f, 1.0f);
}

TEST_F(Layout, GlyphsAreRenderedOncePerSizeAndGrowingTextInSteps) {
  render::LayOutText(atlas, "$ 12.5M", size);
  const std::size_t glyphs = atlas.glyphs();
  render::LayOutText(atlas, "$ 12.5M", size);
  EXPECT_EQ(atlas.glyphs(), glyphs);
  std::set<int> sizes;
  for (int pixels = 40; pixels <= 60; ++pixels)
    sizes.insert(render::GlyphAtlas::RenderedSize(pixels));
  // 60 is 1.5 times 40, and five steps of a twelfth give about 1.49, so some six or seven sizes
  // should come out.
  EXPECT_LE(sizes.size(), 7u) << "21 sizes in steps of about a twelfth";
}

TEST(GlyphAtlasFont, MissingFontFileIsNamed) {
  const render::SdlLibrary sdl(SDL_INIT_EVENTS);
  try {
    render::GlyphAtlas atlas("/nowhere/font.ttf");
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nowhere/font.ttf"), std::string::npos) << e.what();
  }
}

}  // namespace

namespace {

TEST_F(Layout, FitKeepsTheWantedSizeWhenTheTextFits) {
  const auto fitted = render::FitText(atlas, "Settings", size, 10, {400.0f, 100.0f});
  EXPECT_EQ(fitted.pixelSize, size);
  EXPECT_TRUE(fitted.whole);
  EXPECT_EQ(fitted.block.glyphs.size(), 8u);
}

TEST_F(Layout, FitShrinksThenWrapsThenCutsWithAnEllipsis) {
  const float wide = render::LayOutText(atlas, "Settings", size).size.x;
  const auto shrunk = render::FitText(atlas, "Settings", size, 12, {wide * 0.8f, 100.0f});
  EXPECT_LT(shrunk.pixelSize, size);
  EXPECT_TRUE(shrunk.whole);
  EXPECT_LE(shrunk.block.size.x, wide * 0.8f);

  const float twoWords = render::LayOutText(atlas, "Claim twice", size).size.x;
  // The least size equals the wanted one, which rules out shrinking and leaves wrapping as the way
  // to fit.
  const auto wrapped =
      render::FitText(atlas, "Claim twice", size, size, {twoWords * 0.7f, 3.0f * line});
  EXPECT_TRUE(wrapped.whole);
  EXPECT_FLOAT_EQ(wrapped.block.size.y, 2 * line);

  // Shrinking is ruled out again, and a box one line high leaves no room to wrap.
  const auto cut = render::FitText(atlas, "Settings and more", size, size, {wide * 0.7f, line});
  EXPECT_FALSE(cut.whole);
  EXPECT_LE(cut.block.size.x, wide * 0.7f);
  EXPECT_FLOAT_EQ(cut.block.size.y, line);
  EXPECT_GT(cut.block.glyphs.size(), 1u) << "some letters and the ellipsis";

  EXPECT_TRUE(render::FitText(atlas, "Settings", size, size, {1.0f, 1.0f}).block.glyphs.empty());
}

TEST_F(Layout, IconsComeFromTheIconFontOnTheTextsLine) {
  const auto block = render::LayOutText(atlas, "\uf013 A", size);
  // The space yields no glyph.
  ASSERT_EQ(block.glyphs.size(), 2u);
  EXPECT_GT(block.glyphs[0].size.x, size * 0.4f) << "a cog, not an empty box";
  EXPECT_GE(block.glyphs[0].min.y, 0.0f);
  EXPECT_LE(block.glyphs[0].min.y + block.glyphs[0].size.y, line + 1.0f);
}

}  // namespace
