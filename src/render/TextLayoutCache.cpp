#include "render/TextLayoutCache.h"

#include <utility>

namespace render {

FittedText LayOut(GlyphAtlas& atlas, std::string_view text, const TextRules& rules) {
  if (rules.fit) {
    return FitText(atlas, text, rules.pixelSize, rules.smallest, rules.box, rules.align);
  }
  return {LayOutText(atlas, text, rules.pixelSize), rules.pixelSize, true};
}

const TextBlock& TextLayoutCache::Get(PartOwner owner, std::string_view text,
                                      const TextRules& rules) {
  Entry& entry = entries_[owner];
  const std::uint64_t generation = atlas_.generation();
  if (!entry.laidOut || entry.generation != generation || !(entry.rules == rules) ||
      entry.text != text) {
    entry.block = LayOut(atlas_, text, rules).block;
    // Should laying out fill the atlas and start it again, the next ask lays out anew.
    entry.generation = generation;
    entry.rules = rules;
    entry.text.assign(text);
    entry.laidOut = true;
  }
  return entry.block;
}

}  // namespace render
