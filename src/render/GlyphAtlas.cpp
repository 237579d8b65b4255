/*
 * Renders glyphs on demand with SDL_ttf and packs their inked pixels into one square coverage
 * picture. Find answers from its map or calls Render, which gets a font from Font and a place from
 * Reserve, then copies the alpha in. When no place is left, picture, map and shelf are reset
 * together and both counters move on, so texels read under an older generation no longer hold.
 * SDL_ttf must be initialised before the constructor runs, since that already opens fonts.
 */
#include "render/GlyphAtlas.h"

#include <algorithm>
#include <stdexcept>

#include <glm/common.hpp>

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

GlyphAtlas::GlyphAtlas(std::filesystem::path fontFile, std::filesystem::path iconFontFile)
    : fontFile_(std::move(fontFile)),
      iconFontFile_(std::move(iconFontFile)),
      coverage_(static_cast<std::size_t>(kSize) * kSize, 0) {
  // Fails here, at once, when a file is missing.
  Font(kSmallestPixels);
  Font(kSmallestPixels, true);
}

GlyphAtlas::~GlyphAtlas() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

// The step is 1 up to 23 pixels and grows from there: 50 has step 4 and becomes 52, 100 has step 8
// and becomes 104. The final min matters because rounding can pass the limit: 200 with step 16
// would give 208.
int GlyphAtlas::RenderedSize(int pixelSize) {
  pixelSize = std::clamp(pixelSize, kSmallestPixels, kLargestPixels);
  const int step = std::max(pixelSize / 12, 1);
  return std::min((pixelSize + step / 2) / step * step, kLargestPixels);
}

TTF_Font* GlyphAtlas::Font(int pixelSize, bool icons) {
  const std::pair key{icons, pixelSize};
  if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  const std::filesystem::path& file = icons ? iconFontFile_ : fontFile_;
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font) {
    throw std::runtime_error("cannot open the font " + file.string() + ": " + TTF_GetError() +
                             (icons ? " (the package fonts-font-awesome provides it)"
                                    : " (the package fonts-dejavu-core provides it)"));
  }
  fonts_.emplace(key, font);
  return font;
}

int GlyphAtlas::LineSkip(int pixelSize) {
  return TTF_FontLineSkip(Font(pixelSize));
}

int GlyphAtlas::Kerning(char32_t before, char32_t code, int pixelSize) {
  // Zero stands for no glyph before this one. Icons come from another font, so they form no
  // kerning pair with text.
  if (before == 0 || IsIcon(before) || IsIcon(code)) return 0;
  return TTF_GetFontKerningSizeGlyphs32(Font(pixelSize), before, code);
}

const Glyph& GlyphAtlas::Find(char32_t code, int pixelSize) {
  const std::pair key{code, pixelSize};
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  // Render finishes before the insertion, so a glyph that made it empty the map still lands in the
  // new one. References handed out before such a restart are dead.
  return glyphs_.emplace(key, Render(code, pixelSize)).first->second;
}

bool GlyphAtlas::Reserve(int width, int height, glm::ivec2& at) {
  if (width + kGap > kSize || height + kGap > kSize) return false;
  if (shelf_.x + width + kGap > kSize) {
    // The next shelf starts below the tallest picture of this one, its gap included.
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
  TTF_Font* font = Font(pixelSize, IsIcon(code));
  Glyph glyph;
  // The empty glyph returned on a failure is kept by Find, so the code is not tried again until
  // the atlas restarts.
  if (TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &glyph.advance) != 0) {
    return glyph;
  }
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255});
  if (!rendered) return glyph;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return glyph;
  // Only the inked part goes into the atlas.
  const auto alpha = [surface](int x, int y) {
    // RGBA32 fixes the byte order in memory, so alpha is byte 3 on any machine. Rows are pitch
    // bytes apart, which may be more than four times the width.
    return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
  };
  // The bounds start inside out, so a glyph without ink leaves high at -1 and takes no place,
  // keeping only its advance.
  glm::ivec2 low(surface->w, surface->h);
  glm::ivec2 high(-1);
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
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
    glyph.offset = low;
    // On the text's baseline.
    if (IsIcon(code)) glyph.offset.y += TTF_FontAscent(Font(pixelSize)) - TTF_FontAscent(font);
    ++version_;
  }
  SDL_FreeSurface(surface);
  return glyph;
}

}  // namespace render
