#include "render/TextCache.h"

#include <algorithm>
#include <stdexcept>

namespace render {

namespace {
constexpr int kSmallestPixels = 4;
constexpr int kLargestPixels = 200;
// About two seconds at 60 frames per second.
constexpr long long kKeptFrames = 120;

// Sizes above a dozen pixels go in steps of about a twelfth, so a text that
// grows or moves in depth is rendered anew a few times, not every frame.
int Rendered(int pixelSize) {
  pixelSize = std::clamp(pixelSize, kSmallestPixels, kLargestPixels);
  const int step = std::max(pixelSize / 12, 1);
  return std::min((pixelSize + step / 2) / step * step, kLargestPixels);
}

// Lines break between words only: a word wider than the room stands out of
// it whole rather than being cut in two.
int WidestWord(TTF_Font* font, const std::string& text) {
  int widest = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
    int width = 0;
    if (end > start &&
        TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &width, nullptr) == 0) {
      widest = std::max(widest, width);
    }
    start = end + 1;
  }
  return widest;
}

int WrapAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}
}  // namespace

std::filesystem::path DefaultFontFile() {
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

TextCache::TextCache(SDL_Renderer& renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
  Font(kSmallestPixels);  // fails here, at once, when the file is missing
}

TextCache::~TextCache() {
  for (auto& [key, entry] : images_) SDL_DestroyTexture(entry.image.texture);
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(int pixelSize) {
  if (const auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
  if (!font) {
    throw std::runtime_error("cannot open the font " + fontFile_.string() + ": " + TTF_GetError() +
                             " (the package fonts-dejavu-core provides it)");
  }
  fonts_.emplace(pixelSize, font);
  return font;
}

const TextImage* TextCache::Get(const std::string& text, SDL_Color color, int pixelSize,
                                int wrapWidth, TextAlign align) {
  if (text.empty()) return nullptr;
  pixelSize = Rendered(pixelSize);
  wrapWidth = std::max(wrapWidth, 0);
  const Uint32 rgb = (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
  Key key{text, rgb, pixelSize, wrapWidth, align};
  if (const auto found = images_.find(key); found != images_.end()) {
    found->second.lastUsed = frame_;
    return &found->second.image;
  }
  TTF_Font* font = Font(pixelSize);
  TTF_SetFontWrappedAlign(font, WrapAlign(align));
  if (wrapWidth > 0) wrapWidth = std::max(wrapWidth, WidestWord(font, text));
  const SDL_Color opaque{color.r, color.g, color.b, 255};
  SDL_Surface* surface = wrapWidth > 0
                             ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), opaque,
                                                              static_cast<Uint32>(wrapWidth))
                             : TTF_RenderUTF8_Blended(font, text.c_str(), opaque);
  if (!surface) return nullptr;  // a text the font cannot shape draws nothing
  SDL_Texture* texture = SDL_CreateTextureFromSurface(&renderer_, surface);
  const TextImage image{texture, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const auto placed = images_.emplace(std::move(key), Entry{image, frame_}).first;
  return &placed->second.image;
}

void TextCache::EndFrame() {
  std::erase_if(images_, [this](auto& item) {
    if (frame_ - item.second.lastUsed < kKeptFrames) return false;
    SDL_DestroyTexture(item.second.image.texture);
    return true;
  });
  ++frame_;
}

}  // namespace render
