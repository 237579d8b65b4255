#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

namespace render {

enum class TextAlign { Left, Center, Right };

// A text rendered in its colour on clear.
struct TextImage {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

// Renders texts with one font file at any pixel size and keeps each
// rendering while it is drawn; one left undrawn for a while is freed, so
// counters that change every second do not pile up textures.
class TextCache {
 public:
  // Throws naming the font file when it cannot be opened.
  TextCache(SDL_Renderer& renderer, std::filesystem::path fontFile);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The text in `color` (its alpha is left to the drawing) at `pixelSize`
  // (kept to a readable range, in steps of a twelfth above a dozen pixels,
  // so a text growing frame by frame is not rendered anew every frame),
  // wrapped between words at `wrapWidth` pixels, or the widest word's width,
  // with its lines aligned (no wrapping at 0); null for an empty text. The
  // colour is rendered in, as tinting a texture costs the software renderer
  // far more.
  const TextImage* Get(const std::string& text, SDL_Color color, int pixelSize, int wrapWidth = 0,
                       TextAlign align = TextAlign::Left);

  // Frees the renderings that no frame has asked for in a while.
  void EndFrame();

  std::size_t size() const { return images_.size(); }

 private:
  using Key = std::tuple<std::string, Uint32, int, int, TextAlign>;
  struct Entry {
    TextImage image;
    long long lastUsed = 0;
  };
  TTF_Font* Font(int pixelSize);

  SDL_Renderer& renderer_;
  std::filesystem::path fontFile_;
  std::map<int, TTF_Font*> fonts_;
  std::map<Key, Entry> images_;
  long long frame_ = 0;
};

// The font the window draws every text with.
std::filesystem::path DefaultFontFile();

}  // namespace render
