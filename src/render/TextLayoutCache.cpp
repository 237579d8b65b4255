#include "render/TextLayoutCache.h"

#include <functional>
#include <utility>

namespace render {

FittedText LayOut(GlyphAtlas& atlas, std::string_view text, const TextRules& rules) {
  if (rules.fit) {
    return FitText(atlas, text, rules.pixelSize, rules.smallest, rules.box, rules.align);
  }
  return {LayOutText(atlas, text, rules.pixelSize), rules.pixelSize, true};
}

std::size_t TextLayoutCache::OwnerHash::operator()(const TextOwner& owner) const noexcept {
  return std::hash<const void*>()(owner.component) ^ (std::size_t{owner.view} << 1);
}

const TextBlock& TextLayoutCache::Get(TextOwner owner, std::string_view text,
                                      const TextRules& rules) {
  Entry& entry = entries_[owner];
  entry.used = true;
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

void TextLayoutCache::Sweep() {
  std::erase_if(entries_, [](const auto& item) { return !item.second.used; });
  for (auto& [owner, entry] : entries_) entry.used = false;
}

}  // namespace render
