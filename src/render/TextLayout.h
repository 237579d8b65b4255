#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "render/GlyphAtlas.h"

namespace render {

enum class TextAlign { Left, Center, Right };

// A glyph placed in its text, in pixels from the text's top-left corner, y down.
struct PlacedGlyph {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};
  glm::ivec4 texels{0};
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  glm::vec2 size{0.0f};  // the widest line by all the lines
};

// The UTF-8 text's glyphs at `pixelSize` (which GlyphAtlas::RenderedSize
// gave), broken into lines at line feeds and between words where a line
// would pass `wrapWidth` pixels (none at 0; a word wider than that stands
// whole on its own line), each line aligned in the widest one.
TextBlock LayOutText(GlyphAtlas& atlas, std::string_view text, int pixelSize,
                     float wrapWidth = 0.0f, TextAlign align = TextAlign::Left);

// A text laid out to fit a box, and whether all of it is there.
struct FittedText {
  TextBlock block;
  int pixelSize = 0;
  bool whole = true;  // false when cut short with an ellipsis
};

// The text at the largest rendered size from `pixelSize` down to `smallest`
// at which it fits `box` (pixels) on its own lines; failing that, wrapped
// between words at the largest such size that fits; failing that, wrapped
// at `smallest` and cut with an ellipsis where it would leave the box (an
// empty block when not even that fits).
FittedText FitText(GlyphAtlas& atlas, std::string_view text, int pixelSize, int smallest,
                   glm::vec2 box, TextAlign align = TextAlign::Left);

// The code points of UTF-8 text; a byte that is not UTF-8 reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace render
