/*
 * Asks the text cache for rendered strings and checks when it reuses, adds and frees them. A
 * request consists of text, colour and pixel size, and EndFrame marks the passing of a frame, by
 * which unused entries age.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "render/OffscreenTarget.h"
#include "render/SdlLibrary.h"
#include "render/TextCache.h"

namespace {

using render::TextCache;

constexpr SDL_Color kInk{10, 20, 30, 255};

class TextCaching : public testing::Test {
 protected:
  render::SdlLibrary sdl{SDL_INIT_EVENTS};
  render::OffscreenTarget target{64, 64};
  // Holds textures of the target's renderer, so it must be destroyed before the target.
  TextCache texts{target.renderer(), render::DefaultFontFile()};
};

TEST_F(TextCaching, SameRequestGivesTheSameRenderingAndAnotherColourANewOne) {
  const render::TextImage* first = texts.Get("$ 12.5M", kInk, 20);
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->width, first->height);
  // Compares addresses: a repeated request must return the very same entry, not an equal copy.
  EXPECT_EQ(texts.Get("$ 12.5M", kInk, 20), first);
  EXPECT_NE(texts.Get("$ 12.5M", {255, 0, 0, 255}, 20)->texture, first->texture);
  EXPECT_EQ(texts.size(), 2u);
}

TEST_F(TextCaching, GrowingTextIsRenderedInSteps) {
  for (int pixels = 40; pixels <= 60; ++pixels) texts.Get("+12", kInk, pixels);
  EXPECT_LE(texts.size(), 7u) << "21 sizes in steps of about a twelfth";
  // Empty text has nothing to render, so callers must be ready for null.
  EXPECT_EQ(texts.Get("", kInk, 20), nullptr);
}

TEST_F(TextCaching, RenderingUndrawnForTwoSecondsIsFreedOthersKept) {
  texts.Get("kept", kInk, 20);
  texts.Get("dropped", kInk, 20);
  // 150 frames are 2.5 seconds at 60 a second, half a second past the limit.
  for (int frame = 0; frame < 150; ++frame) {
    texts.Get("kept", kInk, 20);
    texts.EndFrame();
  }
  EXPECT_EQ(texts.size(), 1u);
}

TEST(TextCacheFont, MissingFontFileIsNamed) {
  const render::SdlLibrary sdl(SDL_INIT_EVENTS);
  render::OffscreenTarget target(8, 8);
  try {
    TextCache texts(target.renderer(), "/nowhere/font.ttf");
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nowhere/font.ttf"), std::string::npos) << e.what();
  }
}

}  // namespace
