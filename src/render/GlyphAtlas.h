#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace render {

// The icons' font: Font Awesome 4.7.
std::filesystem::path IconFontFile();

// One glyph's coverage in the atlas and where it sits on its line.
struct Glyph {
  glm::ivec4 texels{0};  // x, y, width, height in the atlas; empty for a space
  glm::ivec2 offset{0};  // from the pen and the line's top to the glyph's top-left corner
  int advance = 0;
};

// Every glyph any text has needed so far, at the pixel sizes asked for,
// rendered once by stb_truetype from one font file (icons, the private-use code
// points U+F000..U+F2FF, from an icon font's) into one coverage picture
// (8 bits a texel). The picture only grows, so a steady frame has nothing new
// to upload; when full it starts again empty (the version tells).
class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;

  // Throws naming the font file when either cannot be opened.
  explicit GlyphAtlas(std::filesystem::path fontFile,
                      std::filesystem::path iconFontFile = IconFontFile());
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The size texts are rendered at for a wanted one: kept readable, and in
  // steps of about a twelfth above a dozen pixels, so a text growing frame
  // by frame needs a few new sizes, not one a frame.
  static int RenderedSize(int pixelSize);

  // The glyph of `code` at a size RenderedSize gave, rendered when new.
  const Glyph& Find(char32_t code, int pixelSize);
  int Kerning(char32_t before, char32_t code, int pixelSize);
  int LineSkip(int pixelSize);

  const std::vector<std::uint8_t>& coverage() const { return coverage_; }
  // Changes whenever the coverage does.
  std::uint64_t version() const { return version_; }
  // Changes whenever the atlas starts again empty, which moves every glyph.
  std::uint64_t generation() const { return generation_; }
  std::size_t glyphs() const { return glyphs_.size(); }

 private:
  class Font;
  // The font at a pixel size (the size of its em square).
  struct Sized {
    const Font* font = nullptr;
    float scale = 0;
    int ascent = 0;
  };
  Sized At(int pixelSize, bool icons = false) const;
  Glyph Render(char32_t code, int pixelSize);
  // A free place for a picture of this size, on shelves from the top.
  bool Reserve(int width, int height, glm::ivec2& at);

  std::unique_ptr<Font> text_;
  std::unique_ptr<Font> icons_;
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
  std::vector<std::uint8_t> coverage_;
  std::uint64_t version_ = 0;
  std::uint64_t generation_ = 0;
  glm::ivec2 shelf_{0};  // where the current shelf's next picture goes
  int shelfHeight_ = 0;
};

// The font the window draws every text with.
std::filesystem::path DefaultFontFile();

}  // namespace render
