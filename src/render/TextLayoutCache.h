#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "render/GlyphAtlas.h"
#include "render/KeptPerOwner.h"
#include "render/TextLayout.h"

namespace render {

// How a text is laid out: fitted to a box as FitText does, or on its own
// lines at one size as LayOutText does (then only `pixelSize` counts).
struct TextRules {
  int pixelSize = 0;
  bool fit = false;
  int smallest = 0;
  glm::vec2 box{0.0f};
  TextAlign align = TextAlign::Left;

  bool operator==(const TextRules&) const = default;
};

FittedText LayOut(GlyphAtlas& atlas, std::string_view text, const TextRules& rules);

// Each shown text's layout, kept while its string and rules stay the same,
// so a steady frame lays out nothing and allocates nothing for its texts.
class TextLayoutCache {
 public:
  explicit TextLayoutCache(GlyphAtlas& atlas) : atlas_(atlas) {}

  GlyphAtlas& atlas() const { return atlas_; }
  // The owner's text laid out by the rules: the kept layout when nothing changed.
  const TextBlock& Get(PartOwner owner, std::string_view text, const TextRules& rules);
  // Forgets the layouts not asked for since the last call: one a frame.
  void Sweep() { entries_.Sweep(); }

 private:
  struct Entry {
    std::string text;
    TextRules rules;
    std::uint64_t generation = 0;  // the atlas's, whose glyph places the layout holds
    TextBlock block;
    bool laidOut = false;
  };

  GlyphAtlas& atlas_;
  KeptPerOwner<Entry> entries_;
};

}  // namespace render
