/*
 * Places a text's glyphs by walking a pen along its code points, with sizes, kerning and texels
 * taken from the glyph atlas. Both entry points decode the UTF-8 first and share one layout
 * routine; fitting runs that routine repeatedly, at falling sizes and then on shortened text,
 * until a block is no larger than the box. The blocks hold texel places in the atlas, so they hold
 * good only while the atlas keeps its glyphs where they are.
 */
#include "render/TextLayout.h"

#include <algorithm>
#include <string>
#include <utility>

namespace render {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// A line's glyphs end where the next line's begin, so an empty line shares its `first` with the
// line after it.
struct Line {
  std::size_t first = 0;  // into the block's glyphs
  float width = 0.0f;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  codes.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    // Covers a byte that cannot lead a sequence and a sequence running past the end, which also
    // keeps the reads below inside the text.
    if (length == 0 || i + length > text.size()) {
      codes.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits. For E2 80 A6 the length is 3 and the mask 0x0F,
    // leaving 2; the next two bytes make it 0x80 and then 0x2026.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = valid && (next >> 6) == 0x2;
      code = (code << 6) | (next & 0x3F);
    }
    codes.push_back(valid ? code : kReplacement);
    // A broken sequence costs one byte only, so a plain character right behind a bad lead byte is
    // still read.
    i += valid ? length : 1;
  }
  return codes;
}

namespace {

TextBlock LayOutCodes(GlyphAtlas& atlas, std::u32string_view codes, int pixelSize, float wrapWidth,
                      TextAlign align) {
  TextBlock block;
  const float lineSkip = static_cast<float>(atlas.LineSkip(pixelSize));
  // There is a line from the start, so an empty text still measures one line high.
  std::vector<Line> lines{Line{}};
  float pen = 0.0f;
  char32_t before = 0;
  const auto newLine = [&] {
    lines.push_back({block.glyphs.size(), 0.0f});
    pen = 0.0f;
    // The first glyph of a line must not be kerned against the last one of the line above.
    before = 0;
  };
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const char32_t code = codes[i];
    if (code == U'\n') {
      newLine();
      continue;
    }
    // Breaks are decided at spaces. A space at the very start of a line is exempt, as breaking
    // there would only leave an empty line.
    if (code == U' ' && wrapWidth > 0.0f && pen > 0.0f) {
      // Whether the next word still fits on this line.
      float word = static_cast<float>(atlas.Find(U' ', pixelSize).advance);
      for (std::size_t k = i + 1; k < codes.size() && codes[k] != U' ' && codes[k] != U'\n'; ++k) {
        word += static_cast<float>(atlas.Find(codes[k], pixelSize).advance);
      }
      // With the pen at 70, a space of 5 and a word of 30, a width of 100 is passed at 105. The
      // space is then dropped, so the new line starts with the word.
      if (pen + word > wrapWidth) {
        newLine();
        continue;
      }
    }
    pen += static_cast<float>(atlas.Kerning(before, code, pixelSize));
    const Glyph& glyph = atlas.Find(code, pixelSize);
    // A glyph without texels, such as a space, only moves the pen.
    if (glyph.texels.z > 0) {
      const float top = lineSkip * static_cast<float>(lines.size() - 1);
      block.glyphs.push_back({glm::vec2(pen + glyph.offset.x, top + glyph.offset.y),
                              glm::vec2(glyph.texels.z, glyph.texels.w), glyph.texels});
    }
    pen += static_cast<float>(glyph.advance);
    lines.back().width = pen;
    before = code;
  }
  for (const Line& line : lines) block.size.x = std::max(block.size.x, line.width);
  block.size.y = lineSkip * static_cast<float>(lines.size());
  const float share = align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const std::size_t end = l + 1 < lines.size() ? lines[l + 1].first : block.glyphs.size();
    // In a block 100 wide, a centred line of 60 moves right by 20.
    const float shift = (block.size.x - lines[l].width) * share;
    for (std::size_t g = lines[l].first; g < end; ++g) block.glyphs[g].min.x += shift;
  }
  return block;
}

bool Fits(const TextBlock& block, glm::vec2 box) {
  return block.size.x <= box.x && block.size.y <= box.y;
}

// The rendered sizes from `pixelSize` down to `smallest`, largest first.
std::vector<int> SizesDown(int pixelSize, int smallest) {
  std::vector<int> sizes;
  smallest = GlyphAtlas::RenderedSize(smallest);
  for (int wanted = pixelSize; wanted >= smallest; --wanted) {
    const int size = GlyphAtlas::RenderedSize(wanted);
    if (size < smallest) break;
    // Neighbouring wanted sizes can round to the same rendered one; each is kept once, so no
    // layout is tried twice.
    if (sizes.empty() || size < sizes.back()) sizes.push_back(size);
  }
  // Reached when `pixelSize` is below `smallest`; callers rely on the list never being empty.
  if (sizes.empty()) sizes.push_back(smallest);
  return sizes;
}

}  // namespace

TextBlock LayOutText(GlyphAtlas& atlas, std::string_view text, int pixelSize, float wrapWidth,
                     TextAlign align) {
  return LayOutCodes(atlas, DecodeUtf8(text), pixelSize, wrapWidth, align);
}

FittedText FitText(GlyphAtlas& atlas, std::string_view text, int pixelSize, int smallest,
                   glm::vec2 box, TextAlign align) {
  const std::u32string codes = DecodeUtf8(text);
  const std::vector<int> sizes = SizesDown(pixelSize, smallest);
  // All sizes are tried unwrapped before any is wrapped, so a text that fits on its own lines at
  // 12 is chosen over a wrapped one at 20.
  for (const float wrap : {0.0f, box.x}) {
    for (const int size : sizes) {
      TextBlock block = LayOutCodes(atlas, codes, size, wrap, align);
      if (Fits(block, box)) return {std::move(block), size, true};
    }
  }
  const int size = sizes.back();
  std::u32string cut = codes;
  while (!cut.empty()) {
    // The whole text has already failed, so a code point goes before the first try. The last try
    // is the ellipsis alone.
    cut.pop_back();
    while (!cut.empty() && cut.back() == U' ') cut.pop_back();
    TextBlock block = LayOutCodes(atlas, cut + U'\u2026', size, box.x, align);
    if (Fits(block, box)) return {std::move(block), size, false};
  }
  return {TextBlock{}, size, false};
}

}  // namespace render
