/*
 * Renders glyphs from a text font and an icon font into one shared square coverage picture and
 * remembers where each landed. Find answers from the map or calls Render, which trims the glyph to
 * its inked pixels, gets a place from Reserve and copies it in. When no place is left, the
 * picture, the map and the shelf are emptied together, so a reference or texel rectangle from Find
 * holds only while the generation stays the same. Glyphs, kerning and line height all take their
 * scale from At, so they agree when asked for at one pixel size.
 */
#include "render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <glm/common.hpp>

#include <stb/stb_truetype.h>

namespace render {

namespace {
constexpr int kSmallestPixels = 4;
constexpr int kLargestPixels = 200;
constexpr int kGap = 1;  // keeps neighbours out of a glyph's filtered edge

bool IsIcon(char32_t code) {
  return code >= 0xF000 && code <= 0xF2FF;
}
}  // namespace

std::filesystem::path DefaultFontFile() {
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::filesystem::path IconFontFile() {
  return "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
}

// A font file held in memory, as stb_truetype reads it in place.
class GlyphAtlas::Font {
 public:
  // Throws naming the file when it cannot be read as a font.
  Font(const std::filesystem::path& file, const char* package) {
    std::ifstream in(file, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
    // An unopened file reads as no bytes, so emptiness is tested before stb_truetype looks at the
    // data. A negative offset means the bytes are not a font; index 0 is the first font of a
    // collection.
    if (bytes_.empty() || stbtt_GetFontOffsetForIndex(data, 0) < 0 ||
        !stbtt_InitFont(&info_, data, stbtt_GetFontOffsetForIndex(data, 0))) {
      throw std::runtime_error("cannot open the font " + file.string() + ": " +
                               (bytes_.empty() ? "no such file or it is empty" : "not a font") +
                               " (the package " + package + " provides it)");
    }
    stbtt_GetFontVMetrics(&info_, &ascent_, &descent_, &lineGap_);
  }

  const stbtt_fontinfo& info() const { return info_; }
  // In font units.
  int ascent() const { return ascent_; }
  // The descent is negative below the baseline, so subtracting it adds: 1900 - (-480) + 0 gives
  // 2380.
  int height() const { return ascent_ - descent_ + lineGap_; }

 private:
  // info_ keeps a pointer into these bytes, so they must stay unchanged and in place while it is
  // used.
  std::vector<char> bytes_;
  stbtt_fontinfo info_{};
  int ascent_ = 0;
  int descent_ = 0;
  int lineGap_ = 0;
};

GlyphAtlas::GlyphAtlas(std::filesystem::path fontFile, std::filesystem::path iconFontFile)
    : text_(std::make_unique<Font>(fontFile, "fonts-dejavu-core")),
      icons_(std::make_unique<Font>(iconFontFile, "fonts-font-awesome")),
      coverage_(static_cast<std::size_t>(kSize) * kSize, 0) {}

// Defined here because unique_ptr can delete a Font only where the class is complete.
GlyphAtlas::~GlyphAtlas() = default;

// Clamps, then rounds to the nearest multiple of a twelfth of the size: 50 has step 4 and gives
// 52, while sizes below 24 have step 1 and stay as they are. 200 would round to 208 with step 16,
// hence the second limit.
int GlyphAtlas::RenderedSize(int pixelSize) {
  pixelSize = std::clamp(pixelSize, kSmallestPixels, kLargestPixels);
  const int step = std::max(pixelSize / 12, 1);
  return std::min((pixelSize + step / 2) / step * step, kLargestPixels);
}

GlyphAtlas::Sized GlyphAtlas::At(int pixelSize, bool icons) const {
  const Font& font = icons ? *icons_ : *text_;
  const float scale = stbtt_ScaleForMappingEmToPixels(&font.info(), static_cast<float>(pixelSize));
  return {&font, scale, static_cast<int>(std::ceil(font.ascent() * scale))};
}

int GlyphAtlas::LineSkip(int pixelSize) {
  const Sized sized = At(pixelSize);
  return static_cast<int>(std::ceil(sized.font->height() * sized.scale));
}

// A `before` of 0 stands for no previous character. Icons come from another font, so the text font
// has no pair to look up for them.
int GlyphAtlas::Kerning(char32_t before, char32_t code, int pixelSize) {
  if (before == 0 || IsIcon(before) || IsIcon(code)) return 0;
  const Sized sized = At(pixelSize);
  return static_cast<int>(
      std::lround(stbtt_GetCodepointKernAdvance(&sized.font->info(), static_cast<int>(before),
                                                static_cast<int>(code)) *
                  sized.scale));
}

// Render runs before the insertion, so when it empties the map the new glyph still ends up in it,
// but references handed out earlier are gone.
const Glyph& GlyphAtlas::Find(char32_t code, int pixelSize) {
  const std::pair key{code, pixelSize};
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  return glyphs_.emplace(key, Render(code, pixelSize)).first->second;
}

// Fills a shelf left to right, then opens the next below the tallest picture so far. A 10 by 12
// picture at (0, 0) moves the next place to x = 11 and makes the shelf 13 high, gap included. On
// false `at` is left untouched.
bool GlyphAtlas::Reserve(int width, int height, glm::ivec2& at) {
  if (width + kGap > kSize || height + kGap > kSize) return false;
  if (shelf_.x + width + kGap > kSize) {
    shelf_ = {0, shelf_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (shelf_.y + height + kGap > kSize) return false;
  at = shelf_;
  shelf_.x += width + kGap;
  shelfHeight_ = std::max(shelfHeight_, height + kGap);
  return true;
}

Glyph GlyphAtlas::Render(char32_t code, int pixelSize) {
  const Sized sized = At(pixelSize, IsIcon(code));
  const stbtt_fontinfo& info = sized.font->info();
  const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(code));
  Glyph glyph;
  int advance = 0;
  int bearing = 0;
  stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
  glyph.advance = static_cast<int>(std::lround(advance * sized.scale));
  // The box is measured from the pen on the baseline with y downwards, so box0.y is negative above
  // it: -15 with an ascent of 19 starts 4 pixels below the line's top.
  glm::ivec2 box0(0);
  glm::ivec2 box1(0);
  stbtt_GetGlyphBitmapBox(&info, index, sized.scale, sized.scale, &box0.x, &box0.y, &box1.x,
                          &box1.y);
  const glm::ivec2 boxSize = box1 - box0;
  std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(std::max(boxSize.x, 0)) *
                                   std::max(boxSize.y, 0));
  if (!bitmap.empty()) {
    stbtt_MakeGlyphBitmap(&info, bitmap.data(), boxSize.x, boxSize.y, boxSize.x, sized.scale,
                          sized.scale, index);
  }
  // Only the inked part goes into the atlas.
  const auto alpha = [&](int x, int y) {
    return bitmap[static_cast<std::size_t>(y) * boxSize.x + x];
  };
  // Starts inside out, so the first inked pixel sets both corners. Without ink high.x stays -1,
  // and the glyph keeps its advance but takes no place.
  glm::ivec2 low(boxSize);
  glm::ivec2 high(-1);
  for (int y = 0; y < boxSize.y; ++y) {
    for (int x = 0; x < boxSize.x; ++x) {
      if (alpha(x, y) == 0) continue;
      low = glm::min(low, glm::ivec2(x, y));
      high = glm::max(high, glm::ivec2(x, y));
    }
  }
  glm::ivec2 at;
  const glm::ivec2 size = high - low + 1;
  if (high.x >= 0 && !Reserve(size.x, size.y, at)) {
    // Full: start again with only what is asked for from now on.
    std::ranges::fill(coverage_, 0);
    glyphs_.clear();
    shelf_ = glm::ivec2(0);
    shelfHeight_ = 0;
    ++version_;
    ++generation_;
    Reserve(size.x, size.y, at);
  }
  if (high.x >= 0) {
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        coverage_[static_cast<std::size_t>(at.y + y) * kSize + at.x + x] =
            alpha(low.x + x, low.y + y);
      }
    }
    glyph.texels = {at.x, at.y, size.x, size.y};
    // From the pen on the line's top; an icon on the text's baseline.
    glyph.offset = box0 + low + glm::ivec2(0, At(pixelSize).ascent);
    ++version_;
  }
  return glyph;
}

}  // namespace render
